#include "drive/drive_session.h"

#include <algorithm>
#include <chrono>
#include <cwchar>
#include <initializer_list>
#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <thread>

#include "drive/drive_answers.h"
#include "drive/json_text.h"
#include "resources/ids.h"
#include "storage/text_codec.h"

namespace tallimer::drive {

using platform::ControlKind;
using platform::Dialog;
using platform::MemoryPlatform;

namespace {

constexpr int kDownloadPollMs = 20;

std::string idText(int id) {
    return std::to_string(id);
}

// Why the user could not act on control `id` with an action meant for `kinds`; nothing when
// the action can be done.
std::optional<std::string> refusal(const Dialog& dialog, int id,
                                   std::initializer_list<ControlKind> kinds,
                                   std::string_view kindsName) {
    if (!dialog.isEnabled()) {
        return "the dialog is disabled";
    }
    const platform::Control* control = dialog.find(id);
    if (control == nullptr) {
        return "no control " + idText(id);
    }
    if (std::find(kinds.begin(), kinds.end(), control->kind) == kinds.end()) {
        return "control " + idText(id) + " is not " + std::string(kindsName);
    }
    if (!control->visible) {
        return "control " + idText(id) + " is hidden";
    }
    if (!control->enabled) {
        return "control " + idText(id) + " is disabled";
    }
    return std::nullopt;
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// YYYY-MM-DD with a real day of that month.
std::optional<platform::DateTime> parseDate(std::wstring_view text) {
    if (text.size() != 10 || text[4] != L'-' || text[7] != L'-') {
        return std::nullopt;
    }
    int parts[3] = {0, 0, 0};
    const std::size_t starts[3] = {0, 5, 8};
    const std::size_t lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p) {
        for (std::size_t i = 0; i < lengths[p]; ++i) {
            const wchar_t c = text[starts[p] + i];
            if (c < L'0' || c > L'9') {
                return std::nullopt;
            }
            parts[p] = parts[p] * 10 + (c - L'0');
        }
    }
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const int year = parts[0];
    const int month = parts[1];
    const int day = parts[2];
    if (year < 1 || month < 1 || month > 12 || day < 1) {
        return std::nullopt;
    }
    const int days = kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
    if (day > days) {
        return std::nullopt;
    }
    return platform::DateTime{year, month, day, 0, 0, 0};
}

// YYYY-MM-DD, as the date command takes it.
std::wstring dateText(const platform::DateTime& date) {
    wchar_t text[16];
    std::swprintf(text, std::size(text), L"%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string narrow(std::wstring_view text) {
    return encodeText(text);
}

}  // namespace

DriveSession::DriveSession(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

bool DriveSession::next(MemoryPlatform& platform) {
    if (finished_) {
        return false;
    }
    const Dialog* top = platform.dialogs().empty() ? nullptr : platform.dialogs().back();
    if (top != nullptr && top->templateId() == resources::kDlgDownload) {
        // The download runs on its own: its progress dialog polls on the real clock, and no
        // command is read until the update has ended.
        std::this_thread::sleep_for(std::chrono::milliseconds(kDownloadPollMs));
        platform.tick();
        return true;
    }
    std::string line;
    while (std::getline(in_, line)) {
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;  // not a command
        }
        if (!execute(platform, line)) {
            finished_ = true;
            sendExit(platform);
        }
        return true;
    }
    finished_ = true;
    sendExit(platform);
    return true;
}

void DriveSession::sendExit(MemoryPlatform& platform) {
    if (!platform.dialogs().empty()) {
        platform.dialogs().front()->sendCommand(resources::kCmdExit, platform::notify::kClicked);
    }
}

void DriveSession::answer(const std::string& json) {
    out_ << json << '\n';
    out_.flush();
}

void DriveSession::fail(const std::string& message) {
    answer("{\"error\": " + jsonString(decodeText(message)) + "}");
}

bool DriveSession::execute(MemoryPlatform& platform, std::string_view line) {
    const SplitLine split = splitCommandLine(line);
    if (!split.error.empty()) {
        fail(split.error);
        return true;
    }
    if (split.words.empty()) {
        fail("empty command");
        return true;
    }
    return run(platform, split.words);
}

bool DriveSession::run(MemoryPlatform& platform, const std::vector<Word>& words) {
    const std::string name = words[0].quoted ? std::string() : narrow(words[0].text);
    const std::size_t arguments = words.size() - 1;
    const auto usage = [&](std::string_view form) { fail("usage: " + std::string(form)); };
    const auto idAt = [&](std::size_t index) -> std::optional<int> {
        return index < words.size() ? parseCount(words[index]) : std::nullopt;
    };

    // --- Commands that need no dialog ---
    if (name == "quit") {
        if (arguments != 0) {
            usage("quit");
            return true;
        }
        answer("\"ok\"");
        return false;
    }
    if (name == "answer") {
        static const std::pair<std::wstring_view, platform::MessageAnswer> kAnswers[] = {
            {L"ok", platform::MessageAnswer::Ok},
            {L"yes", platform::MessageAnswer::Yes},
            {L"no", platform::MessageAnswer::No},
            {L"cancel", platform::MessageAnswer::Cancel},
        };
        if (arguments == 1 && !words[1].quoted) {
            for (const auto& [word, value] : kAnswers) {
                if (words[1].text == word) {
                    platform.queueAnswer(value);
                    answer("\"ok\"");
                    return true;
                }
            }
        }
        usage("answer ok|yes|no|cancel");
        return true;
    }
    if (name == "clipboard") {
        if (arguments == 1 && words[1].quoted) {
            platform.setClipboardContents(words[1].text);
        } else if (arguments == 1 && words[1].text == L"null") {
            platform.setClipboardContents(std::nullopt);
        } else {
            usage("clipboard \"TEXT\" | clipboard null");
            return true;
        }
        answer("\"ok\"");
        return true;
    }
    if (name == "getclipboard") {
        const std::optional<std::wstring>& text = platform.clipboardContents();
        answer(text ? jsonString(*text) : "null");
        return true;
    }
    if (name == "launched") {
        answer(launchedJson(platform.launched()));
        return true;
    }
    if (name == "messages") {
        answer(messagesJson(platform.takeNewMessages()));
        return true;
    }
    if (name == "tick") {
        answer("\"ok\"");
        platform.tick();
        return true;
    }
    if (name == "screen") {
        const std::optional<int> width = idAt(1);
        const std::optional<int> height = idAt(2);
        if (arguments != 2 || !width || !height || *width < 1 || *height < 1 || *width > 10000 ||
            *height > 10000) {
            usage("screen W H (1 to 10000 each)");
            return true;
        }
        platform::ScreenMetrics metrics = platform.screen();
        metrics.width = *width;
        metrics.height = *height;
        answer("\"ok\"");
        platform.setScreen(metrics);
        return true;
    }

    // --- Commands on the topmost dialog ---
    Dialog* top = platform.topDialog();
    if (name == "dialog") {
        if (top == nullptr) {
            fail("no dialog is open");
        } else {
            answer(dialogJson(*top));
        }
        return true;
    }
    static constexpr std::string_view kOnDialog[] = {"command", "click", "select", "type",  "date",
                                                     "spin",    "get",   "items",  "state", "menu"};
    if (std::find(std::begin(kOnDialog), std::end(kOnDialog), name) == std::end(kOnDialog)) {
        fail("unknown command \"" + narrow(words[0].text) + "\"");
        return true;
    }
    if (top == nullptr) {
        fail("no dialog is open");
        return true;
    }
    Dialog& dialog = *top;
    const std::optional<int> id = idAt(1);

    if (name == "command") {
        if (arguments != 1 || !id) {
            usage("command ID");
        } else if (!dialog.isEnabled()) {
            fail("the dialog is disabled");
        } else if (*id == resources::kCmdUpdateCurrency) {
            // The answer comes once the whole update has ended.
            dialog.userCommand(*id);
            answer("\"ok\"");
        } else {
            answer("\"ok\"");
            dialog.userCommand(*id);
        }
        return true;
    }
    if (name == "click") {
        if (arguments != 1 || !id) {
            usage("click ID");
        } else if (const auto why = refusal(dialog, *id,
                                            {ControlKind::PushButton, ControlKind::ImageButton,
                                             ControlKind::CheckBox, ControlKind::RadioButton},
                                            "a button, check box or radio button")) {
            fail(*why);
        } else {
            answer("\"ok\"");
            dialog.userClick(*id);
        }
        return true;
    }
    if (name == "select") {
        const std::optional<int> index = idAt(2);
        if (arguments != 2 || !id || !index) {
            usage("select ID INDEX");
        } else if (const auto why =
                       refusal(dialog, *id,
                               {ControlKind::DropDownList, ControlKind::ListBox, ControlKind::Tab},
                               "a drop-down, list box or tab control")) {
            fail(*why);
        } else if (*index >= dialog.itemCount(*id)) {
            fail("control " + idText(*id) + " has " + std::to_string(dialog.itemCount(*id)) +
                 " items; there is no item " + std::to_string(*index));
        } else {
            answer("\"ok\"");
            dialog.userSelect(*id, *index);
        }
        return true;
    }
    if (name == "type") {
        if (arguments != 2 || !id || !words[2].quoted) {
            usage("type ID \"TEXT\"");
        } else if (const auto why = refusal(dialog, *id, {ControlKind::Edit}, "an edit box")) {
            fail(*why);
        } else if ((dialog.find(*id)->styles & resources::style::kReadOnly) != 0) {
            fail("control " + idText(*id) + " is read-only");
        } else if ((dialog.find(*id)->styles & resources::style::kNumber) != 0 &&
                   !std::all_of(words[2].text.begin(), words[2].text.end(),
                                [](wchar_t c) { return c >= L'0' && c <= L'9'; })) {
            fail("control " + idText(*id) + " takes digits only");
        } else {
            answer("\"ok\"");
            dialog.userType(*id, words[2].text);
        }
        return true;
    }
    if (name == "date") {
        const std::optional<platform::DateTime> date =
            arguments == 2 && !words[2].quoted ? parseDate(words[2].text) : std::nullopt;
        if (!id || !date) {
            usage("date ID YYYY-MM-DD (a real date)");
        } else if (const auto why =
                       refusal(dialog, *id, {ControlKind::DatePicker}, "a date picker")) {
            fail(*why);
        } else {
            // The user picks a day; the picker keeps its time of day, as the calendar does.
            platform::DateTime picked = dialog.date(*id);
            picked.year = date->year;
            picked.month = date->month;
            picked.day = date->day;
            if (!platform::isPickerDate(picked)) {
                fail("date pickers hold " + std::to_string(platform::kFirstPickerYear) +
                     "-01-01 to " + std::to_string(platform::kLastPickerYear) + "-12-31");
            } else {
                answer("\"ok\"");
                dialog.userSetDate(*id, picked);
            }
        }
        return true;
    }
    if (name == "spin") {
        const bool up = arguments == 2 && words[2].text == L"up" && !words[2].quoted;
        const bool down = arguments == 2 && words[2].text == L"down" && !words[2].quoted;
        if (!id || (!up && !down)) {
            usage("spin ID up|down");
        } else if (const auto why = refusal(dialog, *id, {ControlKind::Spinner}, "a spinner")) {
            fail(*why);
        } else {
            answer("\"ok\"");
            dialog.userSpin(*id, up ? 1 : -1);
        }
        return true;
    }
    if (name == "menu") {
        if (arguments != 1 || !id) {
            usage("menu ID");
        } else if (dialog.menuBar() == nullptr) {
            fail("the dialog has no menu bar");
        } else if (const platform::Menu* popup = dialog.menuBar()->popupOf(*id)) {
            answer(menuJson(*popup));
        } else {
            fail("the menu bar has no popup " + idText(*id));
        }
        return true;
    }

    // get, items, state: any control of the dialog, shown or not.
    if (arguments != 1 || !id) {
        usage(name + " ID");
    } else if (!dialog.has(*id)) {
        fail("no control " + idText(*id));
    } else if (name == "get") {
        const platform::Control* control = dialog.find(*id);
        if (control != nullptr && control->kind == ControlKind::DatePicker) {
            answer(jsonString(dateText(control->date)));
        } else {
            answer(jsonString(dialog.text(*id)));
        }
    } else if (name == "items") {
        answer(itemsJson(dialog, *id));
    } else {
        answer(controlStateJson(dialog, *id));
    }
    return true;
}

}  // namespace tallimer::drive
