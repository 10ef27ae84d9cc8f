// Keys typed into a page reach the dialog's keyboard hook first, with the focused control
// named; keys the hook leaves go on to the widget as usual.
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/qt/key_translation.h"
#include "tests/platform/qt/qt_fixture.h"

namespace tallimer::platform::qt::testing {
namespace {

// Records each key and uses the digits unless they are typed into the edit box.
class KeyHandler : public RecordingHandler {
  public:
    std::vector<KeyPress> keys;
    bool onKey(Dialog&, const KeyPress& key) override {
        keys.push_back(key);
        return key.focus != kEdit && key.character >= L'0' && key.character <= L'9';
    }
};

std::optional<KeyPress> translate(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    return toKeyPress(event);
}

TEST(KeyTranslationTest, NamesTheKeysTheScreensUse) {
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        std::optional<KeyPress> expected;
    };
    const auto typed = [](wchar_t c, bool control = false) {
        return KeyPress{NamedKey::None, c, control, 0};
    };
    const auto named = [](NamedKey key) { return KeyPress{key, 0, false, 0}; };
    const Case cases[] = {
        {Qt::Key_5, Qt::NoModifier, "5", typed(L'5')},
        {Qt::Key_5, Qt::KeypadModifier, "5", typed(L'5')},
        {Qt::Key_Asterisk, Qt::ShiftModifier, "*", typed(L'*')},
        {Qt::Key_Percent, Qt::ShiftModifier, "%", typed(L'%')},
        {Qt::Key_Return, Qt::NoModifier, "\r", named(NamedKey::Enter)},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", named(NamedKey::Enter)},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", named(NamedKey::Backspace)},
        {Qt::Key_Escape, Qt::NoModifier, "\x1b", named(NamedKey::Escape)},
        {Qt::Key_Delete, Qt::NoModifier, "\x7f", named(NamedKey::Delete)},
        {Qt::Key_C, Qt::ControlModifier, "\x03", typed(L'c', true)},
        {Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier, "\x16", typed(L'v', true)},
        {Qt::Key_F, Qt::AltModifier, "f", std::nullopt},
        {Qt::Key_Shift, Qt::ShiftModifier, "", std::nullopt},
        {Qt::Key_Tab, Qt::NoModifier, "\t", std::nullopt},
        {Qt::Key_1, Qt::ControlModifier, "1", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<KeyPress> got = translate(c.key, c.modifiers, c.text);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.key;
        if (got) {
            EXPECT_EQ(got->key, c.expected->key) << c.key;
            EXPECT_EQ(got->character, c.expected->character) << c.key;
            EXPECT_EQ(got->control, c.expected->control) << c.key;
        }
    }
}

TEST_F(QtPlatformTest, KeysReachTheHookWithTheFocusedControlBeforeTheWidget) {
    KeyHandler handler;
    run(handler, [&](Dialog& dialog) {
        platform->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(platform->window()));
        auto* edit = widget<QLineEdit>(dialog, kEdit);
        auto* push = widget<QPushButton>(dialog, kPush);

        // Outside the edit box the hook takes the digit; the key goes no further.
        push->setFocus();
        QTest::keyClick(push, Qt::Key_7);
        ASSERT_EQ(handler.keys.size(), 1u);
        EXPECT_EQ(handler.keys[0].character, L'7');
        EXPECT_EQ(handler.keys[0].focus, kPush);

        // In the edit box the hook declines, and the box types the digit as ever.
        edit->setFocus();
        QTest::keyClicks(edit, "42");
        EXPECT_EQ(dialog.text(kEdit), L"42");
        ASSERT_GE(handler.keys.size(), 3u);
        EXPECT_EQ(handler.keys.back().focus, kEdit);

        // A key the edit box leaves alone travels on to its parents, but the hook hears of it
        // once, naming the edit box.
        handler.keys.clear();
        QTest::keyClick(edit, Qt::Key_Escape);
        ASSERT_EQ(handler.keys.size(), 1u);
        EXPECT_EQ(handler.keys[0].key, NamedKey::Escape);
        EXPECT_EQ(handler.keys[0].focus, kEdit);

        // Likewise a letter that a push button does not take.
        handler.keys.clear();
        push->setFocus();
        QTest::keyClick(push, Qt::Key_Q);
        ASSERT_EQ(handler.keys.size(), 1u);
        EXPECT_EQ(handler.keys[0].focus, kPush);
    });
}

}  // namespace
}  // namespace tallimer::platform::qt::testing
