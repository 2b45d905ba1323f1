// File key, key stream and reader for the scrambled line files that hold the
// quiz content.
// SPDX-License-Identifier: MIT
#include "CD81pvn.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iostream>
#include <optional>
#include <vector>

#include "CD66pvn.h"
#include "LineFileFormat.h"
#include "RuntimeErrors.h"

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

TMessageSink message_sink;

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

}  // namespace

void SetMessageSink(TMessageSink sink) { message_sink = std::move(sink); }

void SetUpFileKey(const std::string& key_selector, std::uint16_t& status) {
  if (key_selector.size() < format::kKeySelectorLength) ShowMessage(kSelectorProblemMessage);
  // An empty selector has no first character; it counts as code 0, as a
  // missing second character does for the preamble.
  const int a = format::SelectorCode(key_selector, 0);
  const TFileKeyEntry& entry = FileKeyTable[a % format::kFileKeyCount];
  const TExpansionRow& row = ExpansionParameters[a % format::kExpansionRowCount];
  const std::string file_key =
      CD66pvn::Descramble(std::string(entry.EntryKey), std::string(entry.EntryText));
  ExpandFileKey(file_key, row, status);
}

void ExpandFileKey(const std::string& file_key, const TExpansionRow& row, std::uint16_t& status) {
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
  KeyStream.Text = std::move(stream);
  KeyStream.Limit = static_cast<std::uint16_t>(KeyStream.Text.size());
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

namespace {

using format::kCR;
using format::kLF;
constexpr char kAsterisk = '*';

// The reader's module state: the open file with its read-ahead buffer, and
// the line being decoded. Reading ahead is safe because the end test asks
// whether every byte of the file has been consumed, not where the operating
// system's file position stands.
struct TOpenFile {
  int fd = -1;
  // A descriptor handed in by the caller stays open after the read.
  bool owned = false;
  std::vector<std::uint8_t> buffer;
  // How many bytes the open read ahead into the buffer.
  std::size_t read_ahead = 0;
};

TOpenFile open_file;
std::string line_buffer;

[[noreturn]] void RaiseForErrno(int error_number, const std::string& file_name) {
  std::error_code ignored;
  const auto directory = std::filesystem::path(file_name).parent_path();
  const bool directory_exists =
      directory.empty() || std::filesystem::is_directory(directory, ignored);
  throw scrambled::InOutError::FromSystemError(error_number, directory_exists);
}

// Reads the next piece of the file into the read-ahead buffer and returns
// its length, 0 when the file has no byte left.
std::size_t FillBuffer() {
  for (;;) {
    const ssize_t count = ::read(open_file.fd, open_file.buffer.data(), open_file.buffer.size());
    if (count >= 0) return static_cast<std::size_t>(count);
    if (errno != EINTR) throw scrambled::InOutError::FromSystemError(errno, true);
  }
}

// Makes fd the open file; the reader closes it only if it opened it.
void Hold(int fd, bool owned) {
  open_file.fd = fd;
  open_file.owned = owned;
}

void Release() {
  if (open_file.owned) ::close(open_file.fd);
  Hold(-1, false);
}

[[noreturn]] void ReleaseAndRaise(const scrambled::InOutError& error) {
  Release();
  throw error;
}

// A FIFO or a device may never end, or may block the first read until
// another program writes; a folder has no bytes. The reader takes none of
// them, as if access were refused, and reads no byte of them.
void RefuseUnless(bool readable) {
  if (!readable) ReleaseAndRaise(scrambled::InOutError(scrambled::kFileAccessDenied));
}

struct stat StatusOfHeldFile() {
  struct stat info {};
  if (::fstat(open_file.fd, &info) != 0) {
    ReleaseAndRaise(scrambled::InOutError::FromSystemError(errno, true));
  }
  return info;
}

// Reads ahead into a buffer of buffer_size bytes. A read failure here counts
// as a failed open, which leaves the caller's store as it was.
void ReadAhead(std::size_t buffer_size) {
  open_file.buffer.resize(std::max<std::size_t>(buffer_size, 1));
  try {
    open_file.read_ahead = FillBuffer();
  } catch (const scrambled::InOutError& error) {
    ReleaseAndRaise(error);
  }
}

// Opens without waiting for a FIFO's writer (and without a terminal becoming
// the controlling one) and refuses anything but a regular file; the regular
// file then reads in blocking mode, as any does.
void OpenForReading(const std::string& file_name, std::size_t buffer_size) {
  const int fd = ::open(file_name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) RaiseForErrno(errno, file_name);
  Hold(fd, true);
  RefuseUnless(S_ISREG(StatusOfHeldFile().st_mode));
  if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
    ReleaseAndRaise(scrambled::InOutError::FromSystemError(errno, true));
  }
  ReadAhead(buffer_size);
}

// A descriptor from the caller may also be a pipe, which ends when its
// writer closes it.
void AdoptForReading(int fd, std::size_t buffer_size) {
  Hold(fd, false);
  const mode_t mode = StatusOfHeldFile().st_mode;
  RefuseUnless(S_ISREG(mode) || S_ISFIFO(mode));
  ReadAhead(buffer_size);
}

void Close() {
  const bool owned = open_file.owned;
  const int fd = open_file.fd;
  Hold(-1, false);
  if (owned && ::close(fd) != 0) throw scrambled::InOutError::FromSystemError(errno, true);
}

// What a decoded byte becomes in the line: itself when it is a text
// character, else the asterisk. A table, because the decoder looks it up for
// every character of the file.
const std::array<std::uint8_t, 256> kStoredChar = [] {
  std::array<std::uint8_t, 256> table;
  for (int b = 0; b < 256; ++b) {
    table[b] = IsTextChar(static_cast<std::uint8_t>(b)) ? static_cast<std::uint8_t>(b) : kAsterisk;
  }
  return table;
}();

// The key stream as the body decoder uses it: at index i the key byte at
// cursor i + 1, and the cursor after handing it out, by the format's cursor
// rule. An empty stream hands out 0 with the cursor staying at 1, as a stream
// of one 0 does, and as NextKeyByte does.
//
// The decoder does not call NextKeyByte: a call per byte would keep the
// cursor in KeyStream, in memory, where every character stored into the line
// forces it to be reloaded. It steps a local copy by the same rule instead
// and writes the cursor back when it ends.
struct TKeyPositions {
  std::vector<std::uint8_t> keys;
  std::vector<std::uint16_t> cursor_after;

  void Prepare() {
    const std::string& text = KeyStream.Text.empty() ? std::string(1, '\0') : KeyStream.Text;
    keys.assign(text.begin(), text.end());
    cursor_after.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      cursor_after[i] = format::NextCursor(i + 1, text.size());
    }
  }
};

TKeyPositions key_positions;

// The body decoder's line is the storage of line_buffer: its first length
// characters are the line, the rest is room to write into. Neither function
// sees the decoder's locals, so that they can stay in registers.

// Gives room for at least size characters, doubling it at least, and returns
// the storage.
[[gnu::noinline]] char* Grow(std::size_t size) {
  line_buffer.resize(std::max({size, 2 * line_buffer.size(), std::size_t{64}}));
  return line_buffer.data();
}

// Hands the line's first length characters to sink, as a line's end, and
// returns the storage for the next line, with room as before.
char* HandOver(TLineSink& sink, std::size_t length) {
  const std::size_t room = line_buffer.size();
  line_buffer.resize(length);
  sink.Add(line_buffer);
  line_buffer.resize(room);
  return line_buffer.data();
}

// The most bytes one decoding step reads: a line end's two records, each a
// data byte and both fillers.
constexpr std::ptrdiff_t kMaxStepBytes = 6;

// Reads the open file from its header line to its last byte, handing each
// line to the sink as soon as it is complete.
class TFileDecoder {
 public:
  TFileDecoder(TLineSink& sink, std::uint16_t& status)
      : sink_(sink),
        status_(status),
        buffer_(open_file.buffer.data()),
        next_(buffer_),
        end_(buffer_ + open_file.read_ahead) {}
  TFileDecoder(const TFileDecoder&) = delete;
  TFileDecoder& operator=(const TFileDecoder&) = delete;

  // The plain header line, or of a long one its end: its earlier parts go to
  // the sink as they come, and what is returned still holds the last two
  // characters, the key selector. A CR followed by anything but LF sets
  // status 1.
  std::string ReadHeaderLine() {
    std::string header;
    std::uint8_t b;
    do {
      b = ReadByte();
      if (b == kCR) {
        // The byte after a CR is never stored; only an LF makes it a line end.
        b = ReadByte();
        if (b != kLF) status_ = kStatusBadHeaderLineEnd;
      } else {
        header.push_back(static_cast<char>(b));
        if (header.size() == kLinePartLength + format::kKeySelectorLength) {
          sink_.AddPart(std::string_view(header).substr(0, kLinePartLength));
          header.erase(0, kLinePartLength);
        }
      }
    } while (b != kLF);
    return header;
  }

  void SkipPreamble(const std::string& key_selector) {
    for (int i = 0; i < format::FirstPreambleFillerCount(key_selector); ++i) ReadByte();
    const int second = format::SecondPreambleFillerCount(ReadByte());
    for (int i = 0; i < second; ++i) ReadByte();
  }

  // Decodes the body with the key stream that SetUpFileKey has just built,
  // one record per step, until every byte of the file has been consumed.
  // Tells whether the last line ended with its line end.
  //
  // The loop runs once per byte of the file, so everything it touches per
  // byte is a local that the compiler can keep in a register: a member, or
  // anything else in memory, would be reloaded after every character stored
  // into the line, which may alias any object as far as the compiler knows.
  // Steps that lie wholly inside the buffer skip the end-of-buffer tests.
  // The cursor is written back to KeyStream when the decoding ends, also
  // when it ends by an error.
  [[gnu::noinline]] bool DecodeBody() {
    key_positions.Prepare();
    const std::uint8_t* const keys = key_positions.keys.data();
    const std::uint16_t* const cursor_after = key_positions.cursor_after.data();
    const std::size_t position_count = key_positions.keys.size();
    std::size_t position = 0;
    const std::uint8_t* next = next_;
    const std::uint8_t* end = end_;
    char* line = Grow(0);
    std::size_t room = line_buffer.size();
    std::size_t length = 0;
    // How many characters of the line being decoded have gone to the sink
    // in parts; the line's length is that and length.
    std::size_t handed = 0;

    const auto read_byte = [&]<bool kChecked>() {
      if constexpr (kChecked) return ReadBufferedByte(buffer_, next, end);
      return *next++;
    };
    // A record's data byte and, on the second character of a line, its
    // second-character filler when the data byte is even; parity is the
    // last byte read.
    const auto read_data_byte = [&]<bool kChecked>(std::uint8_t& parity) {
      const std::uint8_t data = read_byte.template operator()<kChecked>();
      parity = data;
      if (format::HasSecondCharacterFiller(handed + length, parity)) {
        parity = read_byte.template operator()<kChecked>();
      }
      return data;
    };
    // The key byte's index (the cursor less 1), stepped by the cursor rule.
    // An unchecked step never takes the stream's last byte, so there the
    // cursor only moves on by one. Gives the index of the key position taken.
    const auto next_key = [&]<bool kChecked>() {
      const std::size_t taken = position;
      position = kChecked ? cursor_after[taken] - 1u : position + 1;
      return taken;
    };
    // Parity bits are as good as random, so a branch on them would be
    // mispredicted half the time; inside the buffer the filler is skipped by
    // adding the rule's answer.
    const auto skip_fifth_position_filler = [&]<bool kChecked>(std::size_t taken,
                                                               std::uint8_t parity) {
      const bool filler = format::HasFifthPositionFiller(cursor_after[taken], parity);
      if constexpr (kChecked) {
        if (filler) read_byte.template operator()<true>();
      } else {
        next += filler;
      }
    };
    const auto step = [&]<bool kChecked>() {
      std::uint8_t parity;
      const std::uint8_t data = read_data_byte.template operator()<kChecked>(parity);
      const std::size_t taken = next_key.template operator()<kChecked>();
      const std::uint8_t x = kStoredChar[keys[taken] ^ data];
      skip_fifth_position_filler.template operator()<kChecked>(taken, parity);
      if (x != kCR) [[likely]] {
        if (kChecked && length == room) {
          line = Grow(room + 1);
          room = line_buffer.size();
        }
        line[length++] = static_cast<char>(x);
        return;
      }
      // The LF half of a line end combines the key with the last byte read:
      // the filler when one was read, else the data byte. Files rely on
      // this, so a one-character line ends cleanly only when its filler
      // repeats the LF record's data byte.
      std::uint8_t last;
      read_data_byte.template operator()<kChecked>(last);
      const std::size_t taken_lf = next_key.template operator()<kChecked>();
      if ((keys[taken_lf] ^ last) != kLF) status_ = kStatusBadBodyLineEnd;
      skip_fifth_position_filler.template operator()<kChecked>(taken_lf, last);
      line = HandOver(sink_, length);
      length = 0;
      handed = 0;
    };

    // The steps that can run unchecked: each lies wholly inside the buffer,
    // takes at most two key positions and adds at most one character.
    const auto unchecked_steps = [&] {
      const auto in_buffer = static_cast<std::size_t>(end - next) / kMaxStepBytes;
      const std::size_t before_wrap = (position_count - 1 - position) / 2;
      return std::min(in_buffer, before_wrap);
    };

    try {
      do {
        // A long line goes to the sink part by part, so the buffer never
        // holds more than a part and the records of one buffer.
        if (length >= kLinePartLength) {
          sink_.AddPart(std::string_view(line, length));
          handed += length;
          length = 0;
        }
        const std::size_t steps = unchecked_steps();
        if (room - length < steps) {
          line = Grow(length + steps);
          room = line_buffer.size();
        }
        for (std::size_t i = steps; i != 0; --i) step.template operator()<false>();
        step.template operator()<true>();
      } while (next != end || Refill(buffer_, next, end));
    } catch (...) {
      KeyStream.Cursor = static_cast<std::uint16_t>(position + 1);
      throw;
    }
    KeyStream.Cursor = static_cast<std::uint16_t>(position + 1);
    if (handed + length == 0) return true;
    HandOver(sink_, length);
    return false;
  }

 private:
  // Refills the buffer from the file, once next has reached end; tells
  // whether the file had any byte left. Static, so that DecodeBody can pass
  // its register-held pointers.
  static bool Refill(std::uint8_t* buffer, const std::uint8_t*& next, const std::uint8_t*& end) {
    next = buffer;
    end = buffer + FillBuffer();
    return next != end;
  }

  // The one way a byte is read with refill. The file's end here lies inside
  // the layout, so it raises.
  static std::uint8_t ReadBufferedByte(std::uint8_t* buffer, const std::uint8_t*& next,
                                       const std::uint8_t*& end) {
    if (next == end && !Refill(buffer, next, end)) {
      throw scrambled::InOutError(scrambled::kReadBeyondEndOfFile);
    }
    return *next++;
  }

  std::uint8_t ReadByte() { return ReadBufferedByte(buffer_, next_, end_); }

  TLineSink& sink_;
  std::uint16_t& status_;
  std::uint8_t* const buffer_;
  const std::uint8_t* next_;
  const std::uint8_t* end_;
};

// Reads the file that has just been opened into sink and closes it.
TReadEnd ReadOpenFile(TLineSink& sink, std::uint16_t& status) {
  bool last_line_ended;
  try {
    TFileDecoder decoder(sink, status);
    const std::string header = decoder.ReadHeaderLine();
    const std::string key_selector = format::KeySelectorOf(header);
    SetUpFileKey(key_selector, status);
    sink.Add(header);
    decoder.SkipPreamble(key_selector);
    last_line_ended = decoder.DecodeBody();
  } catch (...) {
    // The unfinished line is dropped and the file closed; the caller sees the
    // error with the lines and status as they stood at the fault.
    line_buffer.clear();
    Release();
    throw;
  }
  line_buffer.clear();
  Close();
  return {last_line_ended};
}

}  // namespace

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

void FillMemoFromFile(scrambled::TLineStore& store, const std::string& file_name,
                      std::uint16_t& status) {
  status = kStatusClean;
  OpenForReading(file_name, kReadAheadSize);
  // Cleared only once the open has succeeded, so a missing file leaves the
  // store's earlier lines in place.
  store.Clear();
  TStoreSink sink(store);
  ReadOpenFile(sink, status);
}

TReadEnd ReadLineFile(const std::string& file_name, TLineSink& sink, std::uint16_t& status,
                      std::size_t buffer_size) {
  status = kStatusClean;
  OpenForReading(file_name, buffer_size);
  return ReadOpenFile(sink, status);
}

TReadEnd ReadLineFile(int fd, TLineSink& sink, std::uint16_t& status, std::size_t buffer_size) {
  status = kStatusClean;
  AdoptForReading(fd, buffer_size);
  return ReadOpenFile(sink, status);
}

}  // namespace CD81pvn
