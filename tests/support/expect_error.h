#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <typeinfo>
#include <utility>

#include "reading/exceptions.h"
#include "support/refusal.h"

// Runs action and checks that it throws exactly Error with exactly message.
template <class Error, class Action>
void ExpectError(Action&& action, std::string_view message) {
    try {
        action();
        ADD_FAILURE() << "no exception, expected " << typeid(Error).name();
    } catch (const reading::Exception& error) {
        EXPECT_EQ(typeid(error), typeid(Error)) << "message: " << error.what();
        EXPECT_EQ(error.message(), message);
    }
}

// Runs action and checks that it refuses text as no number, quoting it whole.
template <class Action>
void ExpectRefused(Action&& action, std::string_view text) {
    ExpectError<reading::EConvertError>(std::forward<Action>(action), RefusalOf(text));
}
