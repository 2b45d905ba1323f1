// Output gathered in large blocks.
// SPDX-License-Identifier: MIT
#include "BlockWriter.h"

#include "CommandIo.h"

namespace ktw52data {

void TBlockWriter::Flush() {
  if (!out_.write(block_.data(), static_cast<std::streamsize>(block_.size()))) {
    ThrowLastError("cannot write ", kStandardOutputName);
  }
  block_.clear();
}

}  // namespace ktw52data
