/*
 * Lets tests write calculator input as a readable string of key labels. pressKeys splits the
 * string at blanks and turns the labels into engine calls in order, keeping whatever state the
 * engine already has; displayAfter wraps it with a new engine and returns the display text. The
 * functions are inline because several test sources include this header.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "calculator/calculator_display.h"
#include "calculator/calculator_engine.h"
#include "core/number_text.h"

namespace tallimer::test {

// Presses keys given by their keypad labels, separated by blanks: "2 + 3 =". Digits may be
// run together ("200" is the keys 2 0 0). "Back" is the backspace image key.
inline void pressKeys(CalculatorEngine& engine, const std::string& keys) {
    std::istringstream words(keys);
    std::string key;
    while (words >> key) {
        // Stream extraction never yields an empty word, so passing this test means at least one
        // digit. A signed number such as "-5" is not a label; negative input is written "5 +/-".
        if (key.find_first_not_of("0123456789") == std::string::npos) {
            for (char digit : key) {
                engine.pressDigit(digit - '0');
            }
        } else if (key == ".") {
            engine.pressPoint();
        } else if (key == "+") {
            engine.chooseOperator(CalculatorOperator::Add);
        } else if (key == "-") {
            engine.chooseOperator(CalculatorOperator::Subtract);
        } else if (key == "×") {
            // Labels are compared as whole words, so "+" and "+/-" cannot be confused. This sign
            // and the division sign are not ASCII, so both need the same source encoding here and
            // in the tests.
            engine.chooseOperator(CalculatorOperator::Multiply);
        } else if (key == "÷") {
            engine.chooseOperator(CalculatorOperator::Divide);
        } else if (key == "=") {
            engine.evaluate();
        } else if (key == "+/-") {
            engine.negate();
        } else if (key == "%") {
            engine.percent();
        } else if (key == "1/x") {
            engine.reciprocal();
        } else if (key == "Sqrt") {
            engine.squareRoot();
        } else if (key == "C") {
            engine.clearAll();
        } else if (key == "CE") {
            engine.clearEntry();
        } else if (key == "Back") {
            engine.backspace();
        } else if (key == "MC") {
            engine.memoryClear();
        } else if (key == "MR") {
            engine.memoryRecall();
        } else if (key == "M+") {
            engine.memoryAdd();
        } else if (key == "M-") {
            engine.memorySubtract();
        } else {
            // Marks the test as failed but does not stop it, so the remaining keys are still
            // pressed.
            ADD_FAILURE() << "unknown key label: " << key;
        }
    }
}

// The display text after pressing keys on a fresh calculator, as ASCII for readable failures.
inline std::string displayAfter(const std::string& keys, bool useCommas = false) {
    // An empty key string presses nothing and gives the starting display, "0".
    CalculatorEngine engine;
    pressKeys(engine, keys);
    return narrowAscii(calculatorDisplayText(engine, useCommas));
}

}  // namespace tallimer::test
