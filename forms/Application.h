// The application object: the Qt application, the main form and the event loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Form.h"

class QApplication;

namespace forms {

// Initialises the toolkit without handing it the command line (the program
// takes no arguments) and with the desktop's style, access keys always
// underlined; creates forms, and runs the event loop. The first form
// created is the main form; closing it ends the loop. The application owns its
// forms and frees them before the toolkit.
class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Creates a form of class T (its create event runs inside) and stores it in
  // reference once the constructor has returned.
  template <class T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>();
    reference = form.get();
    forms_.push_back(std::move(form));
  }

  // Shows the main form and dispatches events until the main form closes.
  void Run();

 private:
  int argc_ = 1;
  std::string program_name_;
  char* argv_[2];
  std::unique_ptr<QApplication> qt_application_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

}  // namespace forms
