/*
 * Turns a Qt key event into a KeyPress in stages: modifiers first, then the four named keys, then
 * letters held with Control, and last the event's own text; what passes no stage gives nullopt.
 */
#include "platform/qt/key_translation.h"

#include <QKeyEvent>

namespace tallimer::platform::qt {

std::optional<KeyPress> toKeyPress(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & (Qt::AltModifier | Qt::MetaModifier)) != 0) {
        return std::nullopt;
    }
    KeyPress key;
    key.control = (modifiers & Qt::ControlModifier) != 0;
    switch (event.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            key.key = NamedKey::Enter;
            return key;
        case Qt::Key_Backspace:
            key.key = NamedKey::Backspace;
            return key;
        case Qt::Key_Escape:
            key.key = NamedKey::Escape;
            return key;
        case Qt::Key_Delete:
            key.key = NamedKey::Delete;
            return key;
        default:
            break;
    }
    if (key.control) {
        // With Control held the event's text is a control character: name the letter.
        if (event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z) {
            // Ctrl+C gives 'a' + 2 = 'c', in lower case even with Shift held.
            key.character = static_cast<wchar_t>(L'a' + (event.key() - Qt::Key_A));
            return key;
        }
        return std::nullopt;
    }
    const QString text = event.text();
    // Refuses the empty text of a bare Shift and characters that take two UTF-16 units.
    if (text.size() != 1 || !text.at(0).isPrint()) {
        return std::nullopt;
    }
    key.character = static_cast<wchar_t>(text.at(0).unicode());
    return key;
}

}  // namespace tallimer::platform::qt
