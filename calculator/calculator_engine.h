#pragma once

#include <cstdint>

namespace tallimer {

// The operation waiting for its second operand.
enum class CalculatorOperator { None, Add, Subtract, Multiply, Divide };

// The keypad calculator: an immediate-execution pocket calculator with one memory register,
// computing in IEEE double precision. It holds the state and does the arithmetic; the screen
// routes each key here and rewrites the display afterwards. No operation checks its operands:
// division by zero gives an infinity, 0 / 0 and the root of a negative number give NaN.
class CalculatorEngine {
  public:
    static constexpr std::int32_t kEntryLimit = 12;  // digits and the point of one entry

    // Keys.
    void pressDigit(double digit);
    void pressPoint();
    void chooseOperator(CalculatorOperator op);
    void evaluate();
    void negate();
    void percent();
    void reciprocal();
    void squareRoot();
    void clearAll();
    void clearEntry();
    void backspace();
    void memoryClear();
    void memoryRecall();
    void memoryAdd();
    void memorySubtract();

    // Transfers from the converter.
    void setValue(double value);
    void fixDecimals(std::int32_t decimals);
    void freezeDisplayedValue();

    // What the display shows: the result, the second operand once something went into it, or
    // the first operand.
    double displayedValue() const;
    // The decimals typed so far while a point is entered; -1 lets the display choose.
    std::int32_t displayDecimals() const;
    // What +/-, M+ and M- act on. Right after an operator key this is the (still zero) second
    // operand while the display keeps showing the first.
    double workingValue() const;
    // Where digits, the point, backspace and transfers go.
    bool entryTargetIsSecondOperand() const { return operatorPending_; }
    double entryTarget() const;

    double accumulator() const { return accumulator_; }
    double secondOperand() const { return secondOperand_; }
    double result() const { return result_; }
    double memory() const { return memory_; }
    CalculatorOperator pendingOperator() const { return pendingOperator_; }
    bool operatorPending() const { return operatorPending_; }
    bool secondOperandEntered() const { return secondOperandEntered_; }
    bool resultShown() const { return resultShown_; }
    bool pointEntered() const { return pointEntered_; }
    std::int32_t decimalDigits() const { return decimalDigits_; }
    std::int32_t digitCount() const { return digitCount_; }

  private:
    // 1/x and Sqrt: the result of operation on the first operand is shown.
    void applyToFirstOperand(double (*operation)(double));
    double& workingSlot();
    double& entrySlot();
    // A new first operand replaces the shown result; the point state carries over.
    void leaveResult();

    double accumulator_ = 0.0;
    double secondOperand_ = 0.0;
    double result_ = 0.0;
    double memory_ = 0.0;
    CalculatorOperator pendingOperator_ = CalculatorOperator::None;
    bool operatorPending_ = false;
    bool secondOperandEntered_ = false;
    bool resultShown_ = false;
    bool pointEntered_ = false;
    std::int32_t decimalDigits_ = 0;
    std::int32_t digitCount_ = 0;
};

}  // namespace tallimer
