#pragma once
// Builds the window classes that the command table opens, so that the shell need not know
// the analysis and archive units. The program's catalog implements it.

#include <memory>

#include "shell/View.h"

namespace kelvask {

class TAnalyzerApp;
class TWindow;

class WindowFactory {
 public:
  virtual ~WindowFactory() = default;
  // The window of `view` with its caption, owned by `owner`.
  [[nodiscard]] virtual std::unique_ptr<TWindow> Create(View view, TAnalyzerApp& app, TWindow& owner) = 0;
};

}  // namespace kelvask
