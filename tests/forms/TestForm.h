// A bare form for the window-layer tests, with an optional create handler.
// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <utility>

#include "Form.h"

class TTestForm final : public forms::TForm {
 public:
  explicit TTestForm(std::function<void()> create_handler = {}) : TForm("TestForm") {
    OnCreate = std::move(create_handler);
    DoCreate();
  }
};
