// The decoder of CD81pvn's reader, apart from its file access: reads the
// file that CD81pvnFile.h holds open, line by line into a sink.
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "CD81pvn.h"

namespace CD81pvn::detail {

// Reads the file just opened by OpenForReading or AdoptForReading into sink:
// the header line, the key set-up from its selector (SetUpFileKey, which
// replaces KeyStream), the preamble, then every body line. Leaves
// KeyStream.Cursor where NextKeyByte would have left it. Sets status as
// FillMemoFromFile documents, lets go of the file in every case, and on an
// error drops the unfinished line and rethrows.
TReadEnd ReadOpenFile(TLineSink& sink, std::uint16_t& status);

}  // namespace CD81pvn::detail
