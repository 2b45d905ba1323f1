// File key, key stream and reader for the scrambled line files that hold the
// quiz content. This file holds the key material and set-up, the key stream
// and the reader's entry points; CD81pvnDecoder.cpp decodes, CD81pvnFile.cpp
// does the file access.
// SPDX-License-Identifier: MIT
#include "CD81pvn.h"

#include <algorithm>
#include <iostream>
#include <mutex>
#include <optional>

#include "CD66pvn.h"
#include "CD81pvnDecoder.h"
#include "CD81pvnFile.h"
#include "LineFileFormat.h"

namespace CD81pvn {

namespace format = scrambled::format;

// Our own key material. Data files can be read only with the values they
// were made with, so these never change once files have shipped.
const std::array<TFileKeyEntry, format::kFileKeyCount> FileKeyTable = {{
    {"*Z;ifsb", ":P[){S#ayM0`9T_1a@`<<KizyNDCC7hRKi9hy(W0H]"},
    {".P&&k'Z", "B<M=9]]e:^F>5m,Ym(nG.YZ;f?XKw`9<ALr>ZJllQ=h=&4"},
    {"=ma_)B2", "(@Ck!BA,Po8Z~51s=v]hqyPi`b$TgNZx+qW*Cy#)a:$jLvd"},
    {"rGp7{3[", "]-ZrpRIM@vc[\\B/6x7{P<0TQx]s)!Vv.10`%=^E->'Uc="},
    {"T.)K$'!", "X:\\PrXSR&.VA|yC'bXdpJFTLD^\"I#SIh8(LJ3mN`gZb"},
    {"WFTZ*D`", "Pa;1ZwRrrmCp00[WMR\\c_GQ|&T.\\5v9QJ>=Nnfr=*Z+]z}"},
    {"#D<H= B", "#UQ<nL.N|c6Qc'w:vBr(+fzSbwVF=)d&=px^hq(kx);^e"},
    {"7E>uc=&", "+F8H4:%*j~G*98IyGY`WH8:Mvaheumj l*x%99'5\\"},
    {"u2);i)}", "|c.c-|$+`k/kfhz,55O4M7ah\\z<2lCM(PYZE'->VlP_"},
    {"=3G3n6w", "u|!i&tDZ~LIa1u?+%cmF\"xmSm='9{8auV/n{jw]}'r6XBH"},
    {"AZEx# U", "Skq#%@j/K]ykj2gZi[9*cHtwazV#/m?$dF3JNaN`3pttY(>&"},
    {"}c^;;*g", "`w@2W]oiGgPU}}W,pxs@.II9%\"$.0^#hBcFIo:FA~2y,o?"},
    {"+)^J&jP", "DU0ody|;s>U,W:Q4Ne#i?a~I]5Gt7\"(54'2}X<Y3)`r|k"},
    {"p>PqFE[", "?8FT)_RVF98jVH~'~B\\hto(%83$iITV5Lauyn.[?%k8N"},
    {"jr$}(=,", "4uDp.\\j.L|<-ZuD-S\\#d5*hYM{L:/-%7|@P86gB%wd3?M/"},
    {"Z2my)B.", "c*okUI?hYh\\:k5$|pkjU5D[C\"]SG9n$ONB+,1Eoy^d8hU$6"},
    {"6Xi!c.7", "K`\\ga}w*{37{\\\"C&^BYk+O#~P$+>8<HEP^ae%\"f,1%Wup31c"},
    {"X&u<eJ2", "klnTkZ|s<LGFwx+iaMef'#G41[!M*\\)8NN]+9|<>]S@J\"?n"},
    {" hw9y~.", "'O[*fNSZYZwi$/KBZQv.&vIK0AC!`N@61DW]Z8ijDxW1}"},
    {"kWTi{%)", "Hy!m5.{GK]b;,!\\B{Lyj' 'J1+kLJw(=\\\\W~{KSzTYFt^t<s"},
    {"FU1_{yf", "m+V'K9\"\"do~)tMN9CWq=XKDrR@}NdlvDh:W'KIk?H"},
    {"Ypn)EpF", "BHN?N9L|&]Oea~A`}&UWi:q5+R+F(/~a[y=H@Q^#`]xA_"},
    {"%7dee/_", "F?6&V*3k}wo64x-6*~bGQJ0LA!pn0o4joo86dT=~#d!{&o"},
    {"G'}[W0(", "0t>a,b#p}v/%r6&kwo0W?Z[m6.zo3O {Y3iA3ts<$-g~"},
    {"xmQ]u,B", "C/\\~MuvU'ycwW>d,Br1'X~Xe%fz}Z&[rso/&tr{)*!$X&)Q"},
    {"~N;gnh*", "c7L<%\"0Cp*f+HF';=<k.?SGCOcFdT]6i]B7<?F5Mg5HP"},
    {"2'#$PEY", "ja7_<4d0@~//@)PC4/Hdq1PG2uM.-<2k[d|iTw.IyXq!oD"},
}};
const std::array<TExpansionRow, format::kExpansionRowCount> ExpansionParameters = {{
    {6, 19, 7, 8, 7, 14},
    {5, 19, 9, 10, 19, 15},
    {6, 9, 13, 8, 19, 12},
    {15, 7, 6, 17, 7, 6},
    {8, 5, 10, 17, 19, 19},
    {6, 13, 6, 11, 16, 3},
    {6, 10, 13, 16, 18, 9},
    {7, 14, 16, 14, 11, 5},
    {16, 5, 9, 10, 8, 17},
    {11, 17, 19, 14, 10, 18},
}};

TKeyStream KeyStream{};

namespace {

thread_local TMessageSink message_sink;

// The unit's working state (KeyStream, the open file, the decoder's tables
// and line buffer) is one read's at a time: each read holds this for its
// whole length, from the open to the close, on whatever thread it runs.
std::mutex reader_in_use;

void ShowMessage(const std::string& text) {
  if (message_sink) {
    message_sink(text);
  } else {
    std::cerr << text << '\n';
  }
}

int Digit(char c) { return static_cast<unsigned char>(c) % 10; }

// The digit at 1-based position of text, or nothing when the position lies
// outside it (possible only for a key too short for the table's bounds).
std::optional<int> DigitAt(const std::string& text, std::size_t position) {
  if (position < 1 || position > text.size()) return std::nullopt;
  return Digit(text[position - 1]);
}

// At most count characters of text from 1-based start, cut at its end.
std::string Piece(const std::string& text, int start, int count) {
  if (count <= 0 || static_cast<std::size_t>(start) > text.size()) return {};
  return text.substr(start - 1, count);
}

// ExpandFileKey's stream, handed back instead of put into KeyStream.
std::string ExpandedStream(const std::string& file_key, const TExpansionRow& row,
                           std::uint16_t& status) {
  if (file_key.size() <= 40) {
    ShowMessage(kShortKeyMessage);
    status = kStatusShortFileKey;
  }
  const int key_length = static_cast<int>(file_key.size());
  std::string stream;
  const auto first_start = DigitAt(file_key, row.FirstStartPos);
  const auto first_count = DigitAt(file_key, row.FirstCountPos);
  if (first_start && first_count) {
    stream = Piece(file_key, *first_start + 1, key_length - 9 - *first_count);
    for (std::size_t i = 0; stream.size() < kMinStreamLength; ++i) {
      const auto start = DigitAt(stream, i * row.StartStride + row.StartOffset);
      const auto count = DigitAt(stream, i * row.CountStride + row.CountOffset);
      if (!start || !count) break;
      // Even steps copy from the stream itself, odd ones from the key; the
      // piece is a copy, so appending it cannot disturb what it was cut from.
      const std::string& source = (i % 2 == 0) ? stream : file_key;
      const std::string piece = Piece(source, *start + 1, key_length - 9 - *count);
      if (piece.empty()) break;
      stream += piece;
    }
  }
  return stream;
}

// Replaces the text and the limit of KeyStream; the cursor stays.
void SetStream(std::string text) {
  KeyStream.Text = std::move(text);
  KeyStream.Limit = static_cast<std::uint16_t>(KeyStream.Text.size());
}

}  // namespace

void SetMessageSink(TMessageSink sink) { message_sink = std::move(sink); }

std::string KeyStreamFor(const std::string& key_selector, std::uint16_t& status) {
  if (key_selector.size() < format::kKeySelectorLength) ShowMessage(kSelectorProblemMessage);
  // An empty selector has no first character; it counts as code 0, as a
  // missing second character does for the preamble.
  const int a = format::SelectorCode(key_selector, 0);
  const TFileKeyEntry& entry = FileKeyTable[a % format::kFileKeyCount];
  const TExpansionRow& row = ExpansionParameters[a % format::kExpansionRowCount];
  const std::string file_key =
      CD66pvn::Descramble(std::string(entry.EntryKey), std::string(entry.EntryText));
  return ExpandedStream(file_key, row, status);
}

void SetUpFileKey(const std::string& key_selector, std::uint16_t& status) {
  SetStream(KeyStreamFor(key_selector, status));
}

void ExpandFileKey(const std::string& file_key, const TExpansionRow& row, std::uint16_t& status) {
  SetStream(ExpandedStream(file_key, row, status));
}

std::uint8_t NextKeyByte() {
  if (KeyStream.Text.empty()) {
    KeyStream.Cursor = 1;
    return 0;
  }
  // A cursor left over from a longer stream must not read past this one.
  if (KeyStream.Cursor < 1 || KeyStream.Cursor > KeyStream.Text.size()) KeyStream.Cursor = 1;
  const auto c = static_cast<std::uint8_t>(KeyStream.Text[KeyStream.Cursor - 1]);
  KeyStream.Cursor = format::NextCursor(KeyStream.Cursor, KeyStream.Limit);
  return c;
}

bool IsTextChar(std::uint8_t byte) {
  return byte == '\t' || byte == '\n' || byte == '\r' || (byte >= 32 && byte <= 126);
}

void TStoreSink::Keep(std::string_view chars) {
  const std::size_t room = scrambled::TLineStore::kMaxLineRead - start_.size();
  start_.append(chars.substr(0, std::min(room, chars.size())));
}

void TStoreSink::AddPart(std::string_view chars) {
  in_parts_ = true;
  Keep(chars);
}

void TStoreSink::Add(const std::string& line) {
  if (!in_parts_) {
    store_.Add(line);
    return;
  }
  Keep(line);
  store_.Add(start_);
  start_.clear();
  in_parts_ = false;
}

namespace {

// FillMemoFromFile once the file is open. The store is cleared only then, so
// a missing file leaves the store's earlier lines in place.
void FillFromOpenedFile(scrambled::TLineStore& store, std::uint16_t& status) {
  store.Clear();
  // The lines take about as many bytes as the file, filler and line ends
  // aside.
  store.Reserve(static_cast<std::size_t>(detail::OpenedFileSize()));
  TStoreSink sink(store);
  detail::ReadOpenFile(sink, status);
}

}  // namespace

void FillMemoFromFile(scrambled::TLineStore& store, const std::string& file_name,
                      std::uint16_t& status) {
  const std::lock_guard reading(reader_in_use);
  status = kStatusClean;
  detail::OpenForReading(file_name, kReadAheadSize);
  FillFromOpenedFile(store, status);
}

TBackgroundFill::TBackgroundFill(std::string file_name)
    : file_name_(std::move(file_name)),
      done_(std::async(std::launch::async | std::launch::deferred, [this] {
        if (!taken_.exchange(true)) Read();
      })) {}

// The messages are held for Finish: a sink may be a message box, which only
// the thread that owns the window may show. In a deferred read this thread's
// own sink is put back afterwards.
void TBackgroundFill::Read() {
  struct THeldMessages {
    explicit THeldMessages(std::vector<std::string>& messages) : own(std::move(message_sink)) {
      message_sink = [&messages](const std::string& text) { messages.push_back(text); };
    }
    ~THeldMessages() { message_sink = std::move(own); }
    TMessageSink own;
  } held(messages_);
  const std::lock_guard reading(reader_in_use);
  detail::OpenForReading(file_name_, kReadAheadSize);
  opened_ = true;
  FillFromOpenedFile(lines_, status_);
}

void TBackgroundFill::Finish(scrambled::TBlockLineStore& store, std::uint16_t& status) {
  std::exception_ptr error;
  try {
    // A read its thread has not begun yet is done here: on a busy machine
    // the thread may wait for a core longer than the read takes.
    if (!taken_.exchange(true)) Read();
    done_.get();
  } catch (...) {
    error = std::current_exception();
  }
  if (opened_) store.SwapLines(lines_);
  status = status_;
  for (const std::string& text : messages_) ShowMessage(text);
  if (error) std::rethrow_exception(error);
}

TReadEnd ReadLineFile(const std::string& file_name, TLineSink& sink, std::uint16_t& status,
                      std::size_t buffer_size) {
  const std::lock_guard reading(reader_in_use);
  status = kStatusClean;
  detail::OpenForReading(file_name, buffer_size);
  return detail::ReadOpenFile(sink, status);
}

TReadEnd ReadLineFile(int fd, TLineSink& sink, std::uint16_t& status, std::size_t buffer_size) {
  const std::lock_guard reading(reader_in_use);
  status = kStatusClean;
  detail::AdoptForReading(fd, buffer_size);
  return detail::ReadOpenFile(sink, status);
}

}  // namespace CD81pvn
