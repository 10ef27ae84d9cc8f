// The registry file reader: any bytes must parse without harm, and what it writes must read
// back to exactly the same file (nothing read is lost or changed by a rewrite).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "settings/registry_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tallimer::RegistryFile registry;
    if (!registry.parse(bytes)) {
        return 0;
    }
    const std::string written = registry.serialize();
    tallimer::RegistryFile reread;
    if (!reread.parse(written) || reread.serialize() != written) {
        __builtin_trap();
    }
    // Lookups with names from the file itself.
    for (const tallimer::RegistryKey& key : registry.keys()) {
        for (const tallimer::RegistryValue& value : key.values) {
            (void)registry.number(key.path, value.name);
            (void)registry.text(key.path, value.name);
        }
    }
    return 0;
}
