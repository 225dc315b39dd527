// The scanning half of TCalc: the parenthesis pre-count, the tokens of the language and the
// compilation of an expression into its tokens.
#include <charconv>
#include <limits>

#include "core/generator/calc.h"
#include "core/platform/calc_error.h"
#include "core/platform/text.h"

namespace dravelin {

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
// The dot belongs to names, so "A.B" is one identifier. Bytes outside ASCII don't, so an accented
// letter ends a name.
bool IsWordChar(char c) {
  return IsLetter(c) || IsDigit(c) || c == '_' || c == '.';
}

// Identifiers are ASCII, so the operator words compare without regard to case byte by byte.
bool IsWord(std::string_view s, std::string_view upper) {
  // Only s is folded to upper case; the caller must pass the other word in upper case already.
  if (s.size() != upper.size()) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = (s[i] >= 'a' && s[i] <= 'z') ? static_cast<char>(s[i] - 32) : s[i];
    if (c != upper[i]) return false;
  }
  return true;
}

}  // namespace

// Compares only the totals, skipping string literals so that a parenthesis in quotes doesn't
// count. "1)+(2" passes here and is left for NextToken to reject.
void TCalc::CountParentheses() const {
  const std::string& e = Expression;
  int64_t balance = 0;
  size_t first_unmatched = 0;
  for (size_t i = 0; i < e.size(); ++i) {
    const char c = e[i];
    if (c == StringTerm) {
      const size_t close = e.find(StringTerm, i + 1);
      if (close == std::string::npos) break;  // the scanner reports the open string
      i = close;
    } else if (c == '(') {
      ++balance;
    } else if (c == ')') {
      // Keeps the 1-based place where the balance first drops below zero: in "a))" that is 2, and
      // the second ")" doesn't replace it.
      if (--balance < 0 && first_unmatched == 0) first_unmatched = i + 1;
    }
  }
  if (balance > 0) throw ECalcError("Chybi prava zavorka", e.size() + 1);
  if (balance < 0) throw ECalcError("Nesparovane zavorky", first_unmatched);
}

void TCalc::NextToken() {
  const std::string& e = Expression;
  while (pos_ < e.size() && (e[pos_] == ' ' || e[pos_] == '\r' || e[pos_] == '\n')) ++pos_;
  // Set before any branch can throw, since error positions are derived from it.
  token_start_ = pos_;
  token_code_ = 0;
  token_text_ = {};
  if (pos_ >= e.size()) {
    token_ = kEnd;
    return;
  }
  const char c = e[pos_];
  if (IsDigit(c)) return ScanNumber();
  if (IsLetter(c)) return ScanIdentifier();
  if (c == StringTerm) return ScanString();
  // Stepping past c first makes pos_ the 1-based position of c, which the parenthesis errors below
  // pass on directly.
  ++pos_;
  // The zero at the end of the text matches no second character, so the two-character operators
  // need no bounds check.
  const char next = pos_ < e.size() ? e[pos_] : '\0';
  switch (c) {
    case '*':
      token_ = kMul;
      break;
    case '/':
      token_ = kDivide;
      break;
    case '^':
      token_ = kPower;
      break;
    case '=':
      token_ = kEq;
      break;
    case ',':
      token_ = kComma;
      break;
    case '(':
      // Deeper nesting would push priorities (base + 9 x depth) past their byte.
      if (depth_ >= kMaxDepth)
        throw ECalcError("Zavorky jsou vnorene hloubeji nez do 27 urovni", pos_);
      ++depth_;
      token_ = kOpen;
      break;
    case ')':
      // The pre-count only balances the totals; ")" before its "(" would make the depth negative.
      if (depth_ == 0) throw ECalcError("Nesparovane zavorky", pos_);
      --depth_;
      token_ = kClose;
      break;
    case '<':
      token_ = next == '=' ? kLe : next == '>' ? kNe : kLt;
      if (token_ != kLt) ++pos_;
      break;
    case '>':
      token_ = next == '=' ? kGe : kGt;
      if (token_ == kGe) ++pos_;
      break;
    case '!':
      token_ = next == '=' ? kNe : kNot;
      if (token_ == kNe) ++pos_;
      break;
    case '+':
      // "+" is binary only after something that yields a value: "2+3" adds, while in "2*+3" it is
      // a sign.
      token_ = (previous_ == kNumber || previous_ == kString || previous_ == kVariable ||
                previous_ == kMacro || previous_ == kClose)
                   ? kPlus
                   : kPos;
      break;
    case '-':
      // Unlike "+", a minus after a macro call is a sign: the language has always read it so.
      token_ = (previous_ == kNumber || previous_ == kString || previous_ == kVariable ||
                previous_ == kClose)
                   ? kMinus
                   : kNeg;
      break;
    default:
      // Not thrown here but in Dispatch, so the tokens before the bad character are evaluated
      // first.
      token_ = kUnknown;
      break;
  }
}

// Takes digits and at most one dot, with no exponent form: "1e5" scans as the number 1 and then
// the identifier e5. In "1.2.3" the error points at the second dot, position 4.
void TCalc::ScanNumber() {
  const std::string& e = Expression;
  bool dot = false;
  while (pos_ < e.size() && (IsDigit(e[pos_]) || e[pos_] == '.')) {
    if (e[pos_] == '.') {
      if (dot) throw ECalcError("Spatne napsane cislo", pos_ + 1);
      dot = true;
    }
    ++pos_;
  }
  token_ = kNumber;
  token_text_ = std::string_view(e).substr(token_start_, pos_ - token_start_);
  // from_chars ignores the locale, so the decimal separator is a dot on every system.
  const auto [end, ec] =
      std::from_chars(token_text_.data(), token_text_.data() + token_text_.size(), token_number_);
  if (ec == std::errc::result_out_of_range) {
    token_number_ = std::numeric_limits<double>::infinity();
  } else if (ec != std::errc() || end != token_text_.data() + token_text_.size()) {
    throw ECalcError("Spatne napsane cislo", token_start_ + 1);  // e.g. "1." followed by nothing
  }
}

// Operator words are tested first, so they can't name a variable or function. A call needs its "("
// directly after the name: "MAX (1)" reads MAX as a variable. A name found in both tables is a
// function.
void TCalc::ScanIdentifier() {
  const std::string& e = Expression;
  while (pos_ < e.size() && IsWordChar(e[pos_])) ++pos_;
  token_text_ = std::string_view(e).substr(token_start_, pos_ - token_start_);
  if (IsWord(token_text_, "AND")) {
    token_ = kAnd;
  } else if (IsWord(token_text_, "OR")) {
    token_ = kOr;
  } else if (IsWord(token_text_, "NOT")) {
    token_ = kNot;
  } else if (pos_ < e.size() && e[pos_] == '(') {
    if (const FunctionEntry* f = functions_->FindFunction(token_text_)) {
      token_ = kFunction;
      token_code_ = f->code;
    } else if (const FunctionEntry* m = functions_->FindMacro(token_text_)) {
      token_code_ = m->code;
      ScanMacroCall(token_start_);
    } else {
      throw ECalcError("Makro " + std::string(token_text_) + " neni znamo", token_start_ + 1);
    }
  } else {
    token_ = kVariable;
  }
}

void TCalc::ScanMacroCall(size_t name_start) {
  // The whole call through its matching ")" is one token; the host splits and evaluates it.
  const std::string& e = Expression;
  // pos_ stands on the opening parenthesis, so the level rises to 1 at once. In "M(A(1),2)+3" it
  // goes 1, 2, 1, 0 and the token ends after the second ")". depth_ doesn't change, because the
  // scan resumes behind the whole call.
  int64_t level = 0;
  for (size_t i = pos_; i < e.size(); ++i) {
    const char c = e[i];
    if (c == StringTerm) {
      const size_t close = e.find(StringTerm, i + 1);
      if (close == std::string::npos) break;
      i = close;
    } else if (c == '(') {
      ++level;
    } else if (c == ')' && --level == 0) {
      pos_ = i + 1;
      token_ = kMacro;
      token_text_ = std::string_view(e).substr(name_start, pos_ - name_start);
      return;
    }
  }
  // With the totals balanced and no ")" allowed before its "(", the pre-count and the scanner
  // report every such call first; running off the end here must still never yield a token.
  throw ECalcError("Volani makra " + std::string(token_text_) + " nema uzaviraci zavorku",
                   name_start + 1);
}

void TCalc::ScanString() {
  const std::string& e = Expression;
  // There is no escape: the next terminator closes the literal, so 'a''b' gives two string tokens
  // when the terminator is an apostrophe. The stored text leaves out both terminators and may be
  // empty.
  const size_t close = e.find(StringTerm, pos_ + 1);
  if (close == std::string::npos) throw ECalcError("Neuzavreny retezec", pos_ + 1);
  token_ = kString;
  token_text_ = std::string_view(e).substr(pos_ + 1, close - pos_ - 1);
  pos_ = close + 1;
}

TCalc::Program TCalc::Compile(std::string_view expression) {
  Program program;
  // The scanner reads Expression and its tokens view into it, so compiling replaces whatever text
  // the evaluator held.
  Expression.assign(expression);
  pos_ = token_start_ = 0;
  depth_ = 0;
  previous_ = kNone;
  // Character positions, counted on from the previous token's start.
  size_t counted_to = 0;
  uint32_t column = 1;
  // Adds only the characters since the last call, so the byte offsets must never go backwards. For
  // "ž+1" the offsets 0, 2 and 3 give columns 1, 2 and 3, as "ž" takes two bytes.
  const auto column_at = [&](size_t byte) {
    column += static_cast<uint32_t>(
        Utf8Length(std::string_view(Expression).substr(counted_to, byte - counted_to)));
    counted_to = byte;
    return column;
  };
  try {
    CountParentheses();
    for (NextToken(); token_ != kEnd; previous_ = token_, NextToken()) {
      Program::Step& s = program.steps.emplace_back();
      s.kind = token_;
      s.depth = static_cast<uint8_t>(depth_);
      s.code = token_code_;
      s.column = column_at(token_start_);
      // Meaningful for kNumber alone; other tokens copy whatever the last number left, and
      // Dispatch doesn't read it for them.
      s.number = token_number_;
      switch (token_) {
        case kVariable:
          UpperCaseInto(token_text_, s.text);
          s.variable = BuiltinVariable(s.text);
          // Built-in names are settled first, so the host can't redefine TRUE, FALSE, CR or TB in
          // a compiled expression.
          if (s.variable == kByName && OnResolveVar) s.variable = OnResolveVar(s.text);
          break;
        case kMacro:
          s.text.assign(token_text_);
          if (OnSplitMacro) {
            // The full call text stays in s.text, which Dispatch falls back on when OnMacroCall
            // isn't set.
            s.macro_args = OnSplitMacro(s.text, s.macro_name);
            s.split = true;
          }
          break;
        case kString:
        case kUnknown:
          s.text.assign(token_text_);
          break;
        default:
          break;
      }
    }
    program.end_column = column_at(token_start_);
  } catch (const ECalcError& e) {
    // Steps scanned before the fault stay in the program. A parenthesis miscount throws before the
    // first step, leaving none and a fault column of 1 beside the error's own position.
    program.faulty = true;
    program.fault_message = e.what();
    program.fault_position = e.Position();
    program.fault_column = column_at(token_start_);
  }
  return program;
}

}  // namespace dravelin
