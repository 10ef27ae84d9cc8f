/*
 * Runs a keypad calculator as a small state machine over two operands, a result and a memory
 * value. Entry keys write into the operand that operatorPending_ selects. Operations such as
 * evaluate() put their answer in result_ and raise resultShown_, and display and keys then work
 * from result_ until a new entry or operator takes over. The number being typed is held as a
 * double, not as text, so pointEntered_, decimalDigits_ and digitCount_ record what the value
 * alone cannot tell, such as the trailing zero of 1.50.
 */
#include "calculator/calculator_engine.h"

#include <cmath>
#include <limits>

namespace tallimer {
namespace {

// 10 to the power n, with n taken as a double so no counter can overflow on the way.
double powerOfTen(double n) {
    return std::pow(10.0, n);
}

// Stops at the largest value instead of overflowing, which is undefined for a signed integer.
void countUp(std::int32_t& counter) {
    if (counter < std::numeric_limits<std::int32_t>::max()) {
        ++counter;
    }
}

}  // namespace

// Must choose the same value as workingValue(); this one hands out a reference so that negate()
// can change it in place.
double& CalculatorEngine::workingSlot() {
    if (resultShown_) {
        return result_;
    }
    return operatorPending_ ? secondOperand_ : accumulator_;
}

// Ignores resultShown_, so callers deal with a shown result first: pressDigit() leaves it,
// backspace() refuses to edit it.
double& CalculatorEngine::entrySlot() {
    return operatorPending_ ? secondOperand_ : accumulator_;
}

double CalculatorEngine::displayedValue() const {
    if (resultShown_) {
        return result_;
    }
    // After "2 +" nothing has been entered for the second operand, so 2 stays visible; the next
    // digit raises the flag and switches the display over.
    return secondOperandEntered_ ? secondOperand_ : accumulator_;
}

std::int32_t CalculatorEngine::displayDecimals() const {
    return pointEntered_ ? decimalDigits_ : -1;
}

double CalculatorEngine::workingValue() const {
    if (resultShown_) {
        return result_;
    }
    return operatorPending_ ? secondOperand_ : accumulator_;
}

double CalculatorEngine::entryTarget() const {
    return operatorPending_ ? secondOperand_ : accumulator_;
}

// pendingOperator_, the point state and digitCount_ are left alone, so a caller that starts a
// fresh entry resets the count itself.
void CalculatorEngine::leaveResult() {
    resultShown_ = false;
    operatorPending_ = false;
    secondOperandEntered_ = false;
    result_ = 0.0;
    secondOperand_ = 0.0;
    accumulator_ = 0.0;
}

void CalculatorEngine::pressDigit(double digit) {
    if (resultShown_) {
        // The point state stays, so a point typed right after a result starts a new fraction.
        leaveResult();
        // Must come before the limit check: evaluate() leaves the old count, and a full entry
        // before "=" would otherwise block the first digit of the next number.
        digitCount_ = 0;
    }
    if (digitCount_ >= kEntryLimit) {
        return;
    }
    if (operatorPending_) {
        secondOperandEntered_ = true;
    }
    double& target = entrySlot();
    if (!pointEntered_) {
        // Shifts the number left and appends the digit: 12 and then 3 gives 12 * 10 + 3 = 123. A
        // negative number needs the digit negated: -12 becomes -120 - 3 = -123.
        target = target * 10.0;
        if (target < 0) {
            digit = -digit;
        }
        target = target + digit;
        // Leading zeros do not use up the entry.
        const bool leadingZero = (digit == 0 && accumulator_ == 0) ||
                                 (secondOperandEntered_ && digit == 0 && secondOperand_ == 0);
        if (!leadingZero) {
            countUp(digitCount_);
        }
    } else {
        // Decimal digits take the sign of the value they extend.
        if (target < 0) {
            digit = -digit;
        }
        // Places the digit one decimal further: 1.2 has decimalDigits_ 1, so a 5 adds 5 / 100 and
        // gives 1.25. The 1.0 is added after the cast, so the sum cannot overflow the integer.
        target = target + digit / powerOfTen(static_cast<double>(decimalDigits_) + 1.0);
        countUp(decimalDigits_);
        // Decimal zeros count towards the limit, unlike leading zeros before the point, because
        // each one is a place the user sees.
        countUp(digitCount_);
    }
}

void CalculatorEngine::pressPoint() {
    if (digitCount_ >= kEntryLimit || pointEntered_) {
        return;
    }
    if (!resultShown_ && operatorPending_) {
        // A point typed straight after an operator already begins the second operand, so the
        // display leaves the first one.
        secondOperandEntered_ = true;
    }
    pointEntered_ = true;
    decimalDigits_ = 0;
    countUp(digitCount_);
}

void CalculatorEngine::chooseOperator(CalculatorOperator op) {
    if (operatorPending_) {
        evaluate();  // chaining: 2 + 3 x works on 5
    }
    // Stored only now because evaluate() above still needs the previous operator.
    pendingOperator_ = op;
    // The result becomes the first operand, and the second restarts at 0 so that new digits do not
    // extend an old number.
    if (resultShown_) {
        accumulator_ = result_;
        secondOperand_ = 0.0;
        result_ = 0.0;
        resultShown_ = false;
    }
    operatorPending_ = true;
    pointEntered_ = false;
    digitCount_ = 0;
}

// Without an operator it returns and changes nothing, so "=" on a plain entry leaves that entry
// open for more digits.
void CalculatorEngine::evaluate() {
    switch (pendingOperator_) {
        case CalculatorOperator::None:
            return;
        case CalculatorOperator::Add:
            result_ = accumulator_ + secondOperand_;
            break;
        case CalculatorOperator::Subtract:
            result_ = accumulator_ - secondOperand_;
            break;
        case CalculatorOperator::Multiply:
            result_ = accumulator_ * secondOperand_;
            break;
        case CalculatorOperator::Divide:
            result_ = accumulator_ / secondOperand_;
            break;
    }
    // The operands and the operator stay, so "=" again repeats the same result.
    resultShown_ = true;
    secondOperandEntered_ = false;
    // Only the flag falls; pendingOperator_ keeps its value. The next digit therefore starts a new
    // first operand, while a repeated "=" still finds its operator.
    operatorPending_ = false;
    pointEntered_ = false;
}

void CalculatorEngine::negate() {
    double& value = workingSlot();
    value = -value;
}

// Takes the second operand as a percentage of the first and stores it as the new second operand.
// For 200 + 10 % this gives 10 * 0.01 * 200 = 20, and "=" then computes 200 + 20 = 220.
void CalculatorEngine::percent() {
    const double value = secondOperand_ * 0.01 * accumulator_;
    result_ = value;
    secondOperand_ = value;
    resultShown_ = true;
    operatorPending_ = false;
    secondOperandEntered_ = false;
    pointEntered_ = false;
}

void CalculatorEngine::reciprocal() {
    applyToFirstOperand([](double value) { return 1.0 / value; });
}

void CalculatorEngine::squareRoot() {
    applyToFirstOperand([](double value) { return std::sqrt(value); });
}

void CalculatorEngine::applyToFirstOperand(double (*operation)(double)) {
    // Acts on the first operand; a pending operator and a partly typed second operand go.
    if (resultShown_) {
        // Lets the functions chain: the root of 16 shows 4, and a second press moves that 4 here
        // and shows 2.
        accumulator_ = result_;
        secondOperand_ = 0.0;
    }
    operatorPending_ = false;
    result_ = operation(accumulator_);
    resultShown_ = true;
    pointEntered_ = false;
    secondOperandEntered_ = false;
}

void CalculatorEngine::clearAll() {
    // Memory and the last operator survive.
    result_ = 0.0;
    secondOperand_ = 0.0;
    accumulator_ = 0.0;
    operatorPending_ = false;
    resultShown_ = false;
    secondOperandEntered_ = false;
    pointEntered_ = false;
    decimalDigits_ = 0;
    digitCount_ = 0;
}

// While a second operand is typed, only that operand is cleared: 8 + 5, clear entry, 3 = gives 11.
// With a result shown, both operands go too.
void CalculatorEngine::clearEntry() {
    pointEntered_ = false;
    decimalDigits_ = 0;
    digitCount_ = 0;
    if (resultShown_) {
        result_ = 0.0;
        secondOperand_ = 0.0;
        accumulator_ = 0.0;
        operatorPending_ = false;
        resultShown_ = false;
        secondOperandEntered_ = false;
    } else if (operatorPending_) {
        secondOperand_ = 0.0;  // still entered, so the display shows the 0
    } else {
        accumulator_ = 0.0;
    }
}

void CalculatorEngine::backspace() {
    if (resultShown_ || digitCount_ <= 0) {
        return;
    }
    double& target = entrySlot();
    if (!pointEntered_) {
        // trunc() rounds towards zero, so both signs lose just the last digit: 123 gives 12 and
        // -123 gives -12.
        target = std::trunc(target * 0.1);
    } else if (decimalDigits_ >= 1) {
        const double n = static_cast<double>(decimalDigits_);
        // Scales the decimals up to a whole number, drops the last digit and scales back: 1.25
        // with two decimals becomes 12.5, then 12, then 1.2.
        target = std::trunc(target * powerOfTen(n) * 0.1) / powerOfTen(n - 1.0);
        --decimalDigits_;
        if (decimalDigits_ == 0) {
            pointEntered_ = false;  // the last decimal takes the point with it
        }
    } else {
        pointEntered_ = false;
    }
    --digitCount_;
}

void CalculatorEngine::memoryClear() {
    memory_ = 0.0;
}

void CalculatorEngine::memoryRecall() {
    if (resultShown_) {
        leaveResult();
    }
    // The entry state stays, so digits typed next extend the recalled number.
    if (operatorPending_) {
        secondOperand_ = memory_;
        secondOperandEntered_ = true;
    } else {
        accumulator_ = memory_;
    }
}

void CalculatorEngine::memoryAdd() {
    memory_ = workingValue() + memory_;
}

void CalculatorEngine::memorySubtract() {
    memory_ = memory_ - workingValue();
}

void CalculatorEngine::setValue(double value) {
    if (resultShown_) {
        leaveResult();
    }
    if (operatorPending_) {
        secondOperand_ = value;
        secondOperandEntered_ = true;
    } else {
        accumulator_ = value;
        // Forgets the point of the earlier entry, so fixDecimals() has to be called after
        // setValue(), not before.
        pointEntered_ = false;
        secondOperandEntered_ = false;
        digitCount_ = 0;
    }
}

// Makes the value look typed with that many decimals: after 2.50 with decimals 2, the digit 5 adds
// 5 / 1000 and gives 2.505.
void CalculatorEngine::fixDecimals(std::int32_t decimals) {
    pointEntered_ = true;
    decimalDigits_ = decimals;
}

// Turns whatever is on display into a finished result, so the next digit starts a new number.
// After "2 +" that is the 2, since no second operand has been entered. It follows the order of
// displayedValue(), and a result already shown stays as it is.
void CalculatorEngine::freezeDisplayedValue() {
    if (secondOperandEntered_) {
        result_ = secondOperand_;
    } else if (!resultShown_) {
        result_ = accumulator_;
    }
    resultShown_ = true;
    secondOperandEntered_ = false;
    operatorPending_ = false;
    pointEntered_ = false;
}

}  // namespace tallimer
