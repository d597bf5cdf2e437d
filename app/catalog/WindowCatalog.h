#pragma once
// The catalog of the program's window classes: which class and caption belongs to each
// `ViewState`. Both programs and the tests build their windows through it.

#include "shell/WindowFactory.h"

namespace kelvask {

class WindowCatalog final : public WindowFactory {
 public:
  [[nodiscard]] std::unique_ptr<TWindow> Create(View view, TAnalyzerApp& app, TWindow& owner) override;
};

}  // namespace kelvask
