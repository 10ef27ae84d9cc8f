/*
 * Renders dialogs, controls, menus and the platform's records of messages and launches as JSON
 * text built by hand. Free text goes through jsonString, which adds the quotes and escapes line
 * breaks, so an answer stays on one line as the driver's protocol needs. Lists share jsonArray,
 * and their callers only say how one element is written. Nothing here changes the objects it
 * describes.
 */
#include "drive/drive_answers.h"

#include <string>
#include <vector>

#include "drive/json_text.h"

namespace tallimer::drive {
namespace {

std::string boolean(bool value) {
    return value ? "true" : "false";
}

std::string iconName(platform::MessageIcon icon) {
    switch (icon) {
        case platform::MessageIcon::Stop:
            return "stop";
        case platform::MessageIcon::Exclamation:
            return "exclamation";
        case platform::MessageIcon::Information:
            return "information";
        // None leaves the switch to reach the final return, which also names a value outside the
        // listed ones.
        case platform::MessageIcon::None:
            break;
    }
    return "none";
}

// `render` must return finished JSON for one element, since its result is inserted unescaped. An
// empty range gives [], and elements rendered as 1 and 2 give [1, 2].
template <typename Range, typename Render>
std::string jsonArray(const Range& range, Render render) {
    std::string out = "[";
    bool first = true;
    for (const auto& element : range) {
        if (!first) {
            out += ", ";
        }
        first = false;
        out += render(element);
    }
    return out + "]";
}

}  // namespace

std::string messageAnswerName(platform::MessageAnswer answer) {
    switch (answer) {
        case platform::MessageAnswer::Cancel:
            return "cancel";
        case platform::MessageAnswer::Yes:
            return "yes";
        case platform::MessageAnswer::No:
            return "no";
        // Ok shares the final return, so a value outside the enumerators reads "ok" too.
        case platform::MessageAnswer::Ok:
            break;
    }
    return "ok";
}

std::string controlStateJson(const platform::Dialog& dialog, int id) {
    const platform::Control* control = dialog.find(id);
    // queryControl asks the dialog for the control first and answers an error itself; this covers
    // callers that do not.
    if (control == nullptr) {
        return "null";
    }
    // A control of another kind reports -1, whatever its selection field holds.
    const bool isList = control->kind == platform::ControlKind::DropDownList ||
                        control->kind == platform::ControlKind::ListBox ||
                        control->kind == platform::ControlKind::Tab;
    const platform::Rect r = control->rect;
    return "{\"text\": " + jsonString(dialog.text(id)) +
           ", \"visible\": " + boolean(control->visible) +
           ", \"enabled\": " + boolean(control->enabled) +
           ", \"checked\": " + boolean(control->checked) +
           ", \"selected\": " + std::to_string(isList ? control->selection : -1) +
           ", \"x\": " + std::to_string(r.x) + ", \"y\": " + std::to_string(r.y) +
           ", \"w\": " + std::to_string(r.w) + ", \"h\": " + std::to_string(r.h) + "}";
}

std::string itemsJson(const platform::Dialog& dialog, int id) {
    const platform::Control* control = dialog.find(id);
    if (control == nullptr) {
        return "[]";
    }
    // Items are read by index, so their texts are gathered into a vector that jsonArray can walk.
    std::vector<std::wstring> texts;
    texts.reserve(control->items.size());
    for (std::size_t i = 0; i < control->items.size(); ++i) {
        texts.push_back(control->items.text(i));
    }
    return jsonArray(texts, [](const std::wstring& text) { return jsonString(text); });
}

std::string dialogJson(const platform::Dialog& dialog) {
    return "{\"id\": " + std::to_string(dialog.templateId()) +
           ", \"caption\": " + jsonString(dialog.caption()) + "}";
}

std::string menuJson(const platform::Menu& menu) {
    return jsonArray(menu.items(), [](const platform::Menu::Item& item) {
        const bool command = item.kind == platform::Menu::Item::Kind::Command;
        return "{\"id\": " + std::to_string(command ? item.command : 0) +
               ", \"text\": " + jsonString(item.text) + ", \"checked\": " + boolean(item.checked) +
               "}";
    });
}

std::string messagesJson(const std::vector<platform::MessageRecord>& messages) {
    return jsonArray(messages, [](const platform::MessageRecord& box) {
        // The icon, buttons and answer names are fixed plain words, so they are quoted by hand;
        // caption and text can hold anything and need jsonString.
        return "{\"caption\": " + jsonString(box.caption) + ", \"text\": " + jsonString(box.text) +
               ", \"icon\": \"" + iconName(box.icon) + "\", \"buttons\": \"" +
               (box.buttons == platform::MessageButtons::YesNo ? "yesno" : "ok") +
               "\", \"answer\": \"" + messageAnswerName(box.answer) + "\"}";
    });
}

std::string launchedJson(const std::vector<platform::LaunchRecord>& launched) {
    return jsonArray(launched, [](const platform::LaunchRecord& record) {
        // Arguments are joined with single spaces and no quoting: target p with arguments "a b"
        // and "c" gives "p a b c".
        std::wstring text = record.target;
        for (const std::wstring& argument : record.arguments) {
            text += L" " + argument;
        }
        return jsonString(text);
    });
}

}  // namespace tallimer::drive
