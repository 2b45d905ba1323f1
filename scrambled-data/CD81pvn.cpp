// File key, key stream and reader for the scrambled line files that hold the
// quiz content.
#include "CD81pvn.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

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

void SetUpFileKey(const std::string& keySelector, std::uint16_t& status) {
  if (keySelector.size() < 2) ShowMessage(kSelectorProblemMessage);
  // An empty selector has no first character; it counts as code 0, as a
  // missing second character does for the preamble.
  const int a = format::SelectorCode(keySelector, 0);
  const TFileKeyEntry& entry = FileKeyTable[a % format::kFileKeyCount];
  const TExpansionRow& row = ExpansionParameters[a % format::kExpansionRowCount];
  const std::string file_key =
      CD66pvn::Descramble(std::string(entry.EntryKey), std::string(entry.EntryText));
  ExpandFileKey(file_key, row, status);
}

void ExpandFileKey(const std::string& fileKey, const TExpansionRow& row, std::uint16_t& status) {
  if (fileKey.size() <= 40) {
    ShowMessage(kShortKeyMessage);
    status = kStatusShortFileKey;
  }
  const int key_length = static_cast<int>(fileKey.size());
  std::string stream;
  const auto first_start = DigitAt(fileKey, row.FirstStartPos);
  const auto first_count = DigitAt(fileKey, row.FirstCountPos);
  if (first_start && first_count) {
    stream = Piece(fileKey, *first_start + 1, key_length - 9 - *first_count);
    for (std::size_t i = 0; stream.size() < kMinStreamLength; ++i) {
      const auto start = DigitAt(stream, i * row.StartStride + row.StartOffset);
      const auto count = DigitAt(stream, i * row.CountStride + row.CountOffset);
      if (!start || !count) break;
      // Even steps copy from the stream itself, odd ones from the key; the
      // piece is a copy, so appending it cannot disturb what it was cut from.
      const std::string& source = (i % 2 == 0) ? stream : fileKey;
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
  ++KeyStream.Cursor;
  if (KeyStream.Cursor > KeyStream.Limit) KeyStream.Cursor = 1;
  return c;
}

bool IsTextChar(std::uint8_t byte) {
  return byte == '\t' || byte == '\n' || byte == '\r' || (byte >= 32 && byte <= 126);
}

namespace {

using format::kCR;
using format::kLF;
constexpr char kAsterisk = '*';

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The reader's module state: the open file with its read-ahead buffer, and
// the line being decoded. Reading ahead is safe because the end test asks
// whether every byte of the file has been consumed, not where the operating
// system's file position stands.
struct TOpenFile {
  std::unique_ptr<std::FILE, FileCloser> handle;
  std::array<std::uint8_t, 1 << 16> buffer;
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
  const std::size_t count =
      std::fread(open_file.buffer.data(), 1, open_file.buffer.size(), open_file.handle.get());
  if (count == 0 && std::ferror(open_file.handle.get())) {
    throw scrambled::InOutError::FromSystemError(errno, true);
  }
  return count;
}

void OpenForReading(const std::string& file_name) {
  open_file.handle.reset();
  errno = 0;
  std::FILE* file = std::fopen(file_name.c_str(), "rb");
  if (file == nullptr) RaiseForErrno(errno, file_name);
  open_file.handle.reset(file);
  // A directory opens like a file here and fails only on its first read.
  // Reading ahead now makes that an open failure, which leaves the store as
  // it was.
  try {
    open_file.read_ahead = FillBuffer();
  } catch (...) {
    open_file.handle.reset();
    throw;
  }
}

void Close() {
  std::FILE* file = open_file.handle.release();
  if (std::fclose(file) != 0) throw scrambled::InOutError::FromSystemError(errno, true);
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

// Reads the open file from its header line to its last byte. The body loop
// runs once per byte of the file, so what it touches per byte (the read
// position, the key-stream cursor, the line's length) lives in members that
// the compiler can keep in registers. Kept in module state, each would go
// through memory on every byte, because the store's Add might change module
// state as far as the compiler knows. The cursor is written back to KeyStream
// when the decoder ends, also when it ends by an error.
class TFileDecoder {
 public:
  TFileDecoder(scrambled::TLineStore& store, std::uint16_t& status)
      : store_(store), status_(status), end_(open_file.read_ahead), cursor_(KeyStream.Cursor) {
    MakeRoom(line_buffer.capacity());
  }
  ~TFileDecoder() { KeyStream.Cursor = cursor_; }
  TFileDecoder(const TFileDecoder&) = delete;
  TFileDecoder& operator=(const TFileDecoder&) = delete;

  // The plain header line. A CR followed by anything but LF sets status 1.
  std::string ReadHeaderLine() {
    std::uint8_t b;
    do {
      b = ReadByte();
      if (b == kCR) {
        // The byte after a CR is never stored; only an LF makes it a line end.
        b = ReadByte();
        if (b != kLF) status_ = kStatusBadHeaderLineEnd;
      } else {
        Append(static_cast<char>(b));
      }
    } while (b != kLF);
    std::string header(line_, length_);
    length_ = 0;
    return header;
  }

  void SkipPreamble(const std::string& key_selector) {
    for (int i = 0; i < format::FirstPreambleFillerCount(key_selector); ++i) ReadByte();
    const int second = format::SecondPreambleFillerCount(ReadByte());
    for (int i = 0; i < second; ++i) ReadByte();
  }

  // Decodes the body with the key stream that SetUpFileKey has just built,
  // one record per step, until every byte of the file has been consumed.
  void DecodeBody() {
    // An empty stream hands out 0 with the cursor staying at 1, as a stream
    // of one 0 does.
    if (!KeyStream.Text.empty()) {
      key_ = reinterpret_cast<const std::uint8_t*>(KeyStream.Text.data());
      limit_ = KeyStream.Limit;
    }
    cursor_ = 1;
    do {
      Step();
    } while (!AtEnd());
    if (length_ > 0) AddLine();
  }

 private:
  bool Refill() {
    next_ = 0;
    end_ = FillBuffer();
    return end_ > 0;
  }

  bool AtEnd() { return next_ == end_ && !Refill(); }

  std::uint8_t ReadByte() {
    if (next_ == end_ && !Refill()) throw scrambled::InOutError(scrambled::kReadBeyondEndOfFile);
    return open_file.buffer[next_++];
  }

  // NextKeyByte, on the local cursor.
  std::uint8_t NextKey() {
    const std::uint8_t k = key_[cursor_ - 1];
    cursor_ = cursor_ == limit_ ? 1 : cursor_ + 1;
    return k;
  }

  // Reads a record's data byte and, on the second character of a line, its
  // second-character filler when the data byte is even. Returns the data
  // byte and sets parity to the last byte read.
  std::uint8_t ReadDataByte(std::uint8_t& parity) {
    const std::uint8_t data = ReadByte();
    parity = data;
    if (format::HasSecondCharacterFiller(length_, parity)) parity = ReadByte();
    return data;
  }

  // Parity bits are as good as random, so a branch on them would be
  // mispredicted half the time; the filler is skipped by adding the bit.
  void SkipFifthPositionFiller(std::uint8_t parity) {
    if (cursor_ % format::kFifthPosition != 0) return;
    const bool due = format::IsEven(parity);
    if (next_ == end_ && due && !Refill()) {
      throw scrambled::InOutError(scrambled::kReadBeyondEndOfFile);
    }
    next_ += due;
  }

  void Step() {
    std::uint8_t parity;
    const std::uint8_t data = ReadDataByte(parity);
    const std::uint8_t x = kStoredChar[NextKey() ^ data];
    SkipFifthPositionFiller(parity);
    if (x != kCR) {
      Append(static_cast<char>(x));
      return;
    }
    // The LF half of a line end combines the key with the last byte read:
    // the filler when one was read, else the data byte. Files rely on this,
    // so a one-character line ends cleanly only when its filler repeats the
    // LF record's data byte.
    std::uint8_t last;
    ReadDataByte(last);
    if ((NextKey() ^ last) != kLF) status_ = kStatusBadBodyLineEnd;
    SkipFifthPositionFiller(last);
    AddLine();
  }

  // line_buffer is the storage of the line being read: its first length_
  // characters are the line, the rest is room to write into. line_ and
  // room_ are its data and size, so that appending touches no module state.
  void Append(char c) {
    if (length_ == room_) MakeRoom(2 * length_ + 64);
    line_[length_++] = c;
  }

  void MakeRoom(std::size_t size) {
    line_buffer.resize(size);
    line_ = line_buffer.data();
    room_ = line_buffer.size();
  }

  void AddLine() {
    line_buffer.resize(length_);
    store_.Add(line_buffer);
    length_ = 0;
    MakeRoom(line_buffer.capacity());
  }

  static constexpr std::uint8_t kEmptyStream[1] = {0};

  scrambled::TLineStore& store_;
  std::uint16_t& status_;
  std::size_t next_ = 0;
  std::size_t end_;
  std::uint16_t cursor_;
  const std::uint8_t* key_ = kEmptyStream;
  std::uint16_t limit_ = 1;
  std::size_t length_ = 0;
  char* line_ = nullptr;
  std::size_t room_ = 0;
};

}  // namespace

void FillMemoFromFile(scrambled::TLineStore& store, const std::string& fileName,
                      std::uint16_t& status) {
  status = kStatusClean;
  OpenForReading(fileName);
  // Cleared only once the open has succeeded, so a missing file leaves the
  // store's earlier lines in place.
  store.Clear();
  try {
    TFileDecoder decoder(store, status);
    const std::string header = decoder.ReadHeaderLine();
    const std::string key_selector = format::KeySelectorOf(header);
    SetUpFileKey(key_selector, status);
    store.Add(header);
    decoder.SkipPreamble(key_selector);
    decoder.DecodeBody();
  } catch (...) {
    // The unfinished line is dropped and the file closed; the caller sees the
    // error with the store and status as they stood at the fault.
    line_buffer.clear();
    open_file.handle.reset();
    throw;
  }
  line_buffer.clear();
  Close();
}

}  // namespace CD81pvn
