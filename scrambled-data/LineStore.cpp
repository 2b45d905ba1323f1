// Reading rules shared by every line store.
// SPDX-License-Identifier: MIT
#include "LineStore.h"

namespace scrambled {

std::string TLineStore::Line(std::size_t index) const {
  if (index >= Count()) return {};
  return std::string(StoredLine(index).substr(0, kMaxLineRead));
}

}  // namespace scrambled
