// The application object: the Qt application, the main form and the event loop.
// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Form.h"

class QApplication;

namespace forms {

// Initialises the toolkit with the program's command line and with the
// chosen style, access keys always underlined; creates forms, and runs the
// event loop. The first form created is the main form; closing it ends the
// loop. The application owns its forms and frees them before the toolkit.
class TApplication {
 public:
  // argc and argv must outlive the application, as main's do. Qt takes its
  // own options (-style, -platform, ...) out of them.
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // The command-line arguments that Qt did not take, the program name left out.
  std::vector<std::string> Arguments() const;
  // The folder the running program's file lies in, links resolved, as the
  // file system names it, so that a program finds the files of its tree
  // wherever the tree was moved. Needs the application object.
  static std::string ProgramFolder();

  // The icon of every window, from an image file or a resource (":/..."),
  // read once a window has painted its first frame: an SVG icon loads Qt's
  // SVG plugin and is drawn at every size the window system takes, none of
  // which the first picture needs.
  void SetIcon(const std::string& file);
  // The desktop entry's id (its file name without ".desktop"), by which a
  // desktop that does not use window icons finds the program's icon and name.
  void SetDesktopEntry(const std::string& id);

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
  std::unique_ptr<QApplication> qt_application_;
  std::vector<std::unique_ptr<TForm>> forms_;
};

}  // namespace forms
