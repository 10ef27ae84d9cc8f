/*
 * Runs the calculator half of the screen. A control id is looked up in the key table, the action
 * found there drives the calculator, and most actions end in a refresh that rewrites the display.
 * While the pin is on, that refresh also feeds the value box, so calculator results flow into the
 * conversion; the transfer keys carry a number across once, in either direction. Actions that must
 * leave the display alone return before the refresh.
 */
#include "app/converter/converter_screen.h"
#include "calculator/calculator_display.h"
#include "calculator/calculator_transfer.h"
#include "core/number_formatter.h"
#include "resources/ids.h"

namespace tallimer::app {

namespace res = resources;

namespace {

// Texts read from the display and the result lines for a transfer: as much as the device's
// buffers held.
constexpr std::size_t kMaxTransferChars = 253;

enum class KeyAction {
    None,
    Digit,
    Point,
    Operator,
    Equals,
    Negate,
    Percent,
    Reciprocal,
    SquareRoot,
    Clear,
    ClearEntry,
    Backspace,
    MemoryClear,
    MemoryRecall,
    MemoryAdd,
    MemorySubtract,
    ToInput,
    ToCalculator,
    Pin,
};

// The digit is read only for KeyAction::Digit and the operator only for KeyAction::Operator; for
// other actions both keep their defaults.
struct Key {
    KeyAction action = KeyAction::None;
    double digit = 0.0;
    CalculatorOperator op = CalculatorOperator::None;
};

struct KeyBinding {
    int id = 0;
    Key key;
};

// clang-format off
constexpr KeyBinding kKeys[] = {
    {res::kKey0, {KeyAction::Digit, 0.0}},
    {res::kKey1, {KeyAction::Digit, 1.0}},
    {res::kKey2, {KeyAction::Digit, 2.0}},
    {res::kKey3, {KeyAction::Digit, 3.0}},
    {res::kKey4, {KeyAction::Digit, 4.0}},
    {res::kKey5, {KeyAction::Digit, 5.0}},
    {res::kKey6, {KeyAction::Digit, 6.0}},
    {res::kKey7, {KeyAction::Digit, 7.0}},
    {res::kKey8, {KeyAction::Digit, 8.0}},
    {res::kKey9, {KeyAction::Digit, 9.0}},
    {res::kKeyPoint, {KeyAction::Point}},
    {res::kKeyAdd, {KeyAction::Operator, 0.0, CalculatorOperator::Add}},
    {res::kKeySubtract, {KeyAction::Operator, 0.0, CalculatorOperator::Subtract}},
    {res::kKeyMultiply, {KeyAction::Operator, 0.0, CalculatorOperator::Multiply}},
    {res::kKeyDivide, {KeyAction::Operator, 0.0, CalculatorOperator::Divide}},
    {res::kKeyEquals, {KeyAction::Equals}},
    {res::kKeyNegate, {KeyAction::Negate}},
    {res::kKeyPercent, {KeyAction::Percent}},
    {res::kKeyReciprocal, {KeyAction::Reciprocal}},
    {res::kKeySqrt, {KeyAction::SquareRoot}},
    {res::kKeyClear, {KeyAction::Clear}},
    {res::kKeyClearEntry, {KeyAction::ClearEntry}},
    {res::kKeyBackspace, {KeyAction::Backspace}},
    {res::kKeyMemoryClear, {KeyAction::MemoryClear}},
    {res::kKeyMemoryRecall, {KeyAction::MemoryRecall}},
    {res::kKeyMemoryAdd, {KeyAction::MemoryAdd}},
    {res::kKeyMemorySubtract, {KeyAction::MemorySubtract}},
    {res::kKeyToInput, {KeyAction::ToInput}},
    {res::kKeyToCalculator, {KeyAction::ToCalculator}},
    {res::kKeyPin, {KeyAction::Pin}},
};
// clang-format on

// The group boxes and the value box lie in the keys' range of ids but are no keys: they get
// KeyAction::None.
Key keyFor(int id) {
    for (const KeyBinding& binding : kKeys) {
        if (binding.id == id) {
            return binding.key;
        }
    }
    // An id without a row gets the default action None, which pressCalculatorKey answers with
    // false.
    return {};
}

// 1/x, backspace and the image keys leave the focus where it is.
bool takesFocusToDisplay(KeyAction action) {
    switch (action) {
        case KeyAction::Reciprocal:
        case KeyAction::Backspace:
        case KeyAction::ToInput:
        case KeyAction::ToCalculator:
        case KeyAction::Pin:
            return false;
        // An action added later takes the focus unless it is listed above. None would land here as
        // well, but pressCalculatorKey turns it away before asking.
        default:
            return true;
    }
}

}  // namespace

bool ConverterScreen::pressCalculatorKey(int id) {
    const Key key = keyFor(id);
    // Tested before the focus moves, so an id that is no key changes nothing on the screen or in
    // the calculator.
    if (key.action == KeyAction::None || dialog_ == nullptr) {
        return false;
    }
    if (takesFocusToDisplay(key.action)) {
        returnFocusToDisplay();
    }
    switch (key.action) {
        case KeyAction::Digit:
            calculator_.pressDigit(key.digit);
            break;
        case KeyAction::Point:
            calculator_.pressPoint();
            break;
        case KeyAction::Operator:
            calculator_.chooseOperator(key.op);
            break;
        case KeyAction::Equals:
            calculator_.evaluate();
            break;
        case KeyAction::Negate:
            calculator_.negate();
            break;
        case KeyAction::Percent:
            calculator_.percent();
            break;
        case KeyAction::Reciprocal:
            calculator_.reciprocal();
            break;
        case KeyAction::SquareRoot:
            calculator_.squareRoot();
            break;
        case KeyAction::Clear:
            calculator_.clearAll();
            break;
        case KeyAction::ClearEntry:
            calculator_.clearEntry();
            break;
        case KeyAction::Backspace:
            calculator_.backspace();
            break;
        case KeyAction::MemoryClear:
            calculator_.memoryClear();
            showMemoryIndicator(false);
            break;
        case KeyAction::MemoryRecall:
            calculator_.memoryRecall();
            break;
        case KeyAction::MemoryAdd:
            calculator_.memoryAdd();
            // The value decides, not the key: a memory that comes back to exactly 0 turns the
            // indicator off again.
            showMemoryIndicator(calculator_.memory() != 0.0);
            break;
        case KeyAction::MemorySubtract:
            calculator_.memorySubtract();
            showMemoryIndicator(calculator_.memory() != 0.0);
            break;
        case KeyAction::ToInput:
            // The value box converts the text itself; the display keeps what it shows.
            showValueText(dialog_->text(res::kDisplay, kMaxTransferChars));
            calculator_.freezeDisplayedValue();
            // Leaves before the refresh below, which would write the display anew and, with the
            // pin on, fill the value box a second time.
            return true;
        case KeyAction::ToCalculator:
            // Goes on to the refresh, so with the pin on the number just loaded from the result
            // also becomes the new value to convert.
            transferOutputToCalculator();
            break;
        case KeyAction::Pin:
            state_.togglePin();
            layout::showPinState(*dialog_, state_.pinned());
            // Pinning alone copies nothing: the value box keeps its text until the next key that
            // reaches the refresh.
            return true;
        case KeyAction::None:
            // Already turned away at the top; the case is here so that the switch names each
            // action.
            return false;
    }
    refreshCalculatorDisplay();
    return true;
}

void ConverterScreen::returnFocusToDisplay() {
    // On the device the key also lost its default-button frame; here the frame follows the
    // focus, so moving the focus is all it takes.
    if (dialog_ != nullptr) {
        dialog_->setFocus(res::kDisplay);
    }
}

// Needs a dialog: there is no null test here, and pressCalculatorKey makes one before it calls
// this.
void ConverterScreen::showMemoryIndicator(bool shown) {
    memoryIndicatorShown_ = shown;
    // A folded keypad hides the indicator with it; unfolding shows it again by this flag.
    dialog_->show(res::kMemoryIndicator, shown && !keypadFolded());
}

void ConverterScreen::transferOutputToCalculator() {
    // Currency hands over the figure with VAT, the same line that copyResult puts on the
    // clipboard.
    const int source = state_.category() == category::kCurrency ? res::kVatResult : res::kResult;
    std::wstring text = dialog_->text(source, kMaxTransferChars);
    if (state_.settings().preferences.useCommas) {
        // The number reader stops at a comma, so "1,234.5" would arrive in the calculator as 1;
        // without its grouping it arrives as 1234.5.
        text = NumberFormatter::removeGrouping(text);
    }
    loadNumberIntoCalculator(text);
}

void ConverterScreen::loadNumberIntoCalculator(std::wstring_view text) {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function and takes only the text.
    tallimer::loadNumberIntoCalculator(calculator_, text, state_.settings().preferences.precision);
}

// Brings the display in line with the calculator. Code that changes the calculator must call this
// afterwards, as pasteIntoCalculator does, or the screen and a pinned value box keep the old
// number.
void ConverterScreen::refreshCalculatorDisplay() {
    if (dialog_ == nullptr) {
        return;
    }
    dialog_->setText(res::kDisplay,
                     calculatorDisplayText(calculator_, state_.settings().preferences.useCommas));
    dialog_->setFont(res::kDisplay, calculatorFont_);
    // Must follow the setText above, since the pinned figure is read back from the display control
    // and not from the calculator.
    if (state_.pinned()) {
        // Setting the value box converts the pinned figure at once.
        showValueText(dialog_->text(res::kDisplay, kMaxTransferChars));
    }
}

}  // namespace tallimer::app
