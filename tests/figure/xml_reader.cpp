/*
 * Checks that a text is well-formed XML in one forward pass and returns its elements. ReadXml
 * builds a Reader over the text and returns the result of its Read. Read skips a leading XML
 * declaration, then loops over character data, comments, end tags and start tags. A stack of the
 * indices of still-open elements sends text to the innermost element and makes each end tag match
 * it. Name, SkipBlanks and Take move a shared cursor; Entity and CharacterData decode references
 * through AppendUtf8. The first Fail records the problem, later calls keep it, and the loop stops
 * once a problem is set.
 */
#include "tests/figure/xml_reader.h"

#include <cstdint>

namespace tdplot::testing_support {
namespace {

// Accepts ASCII letters, digits, '-', '_', ':', '.' and any byte of 0x80 or above, so a multibyte
// UTF-8 name passes byte by byte; a leading digit or '-' is not treated differently.
bool NameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == ':' || c == '.' || static_cast<std::uint8_t>(c) >= 0x80;
}

// Picks one to four bytes by range; e.g. 955 (0x3BB) is below 0x800, giving 0xC0|(955>>6) = 0xCE
// and 0x80|(955&0x3F) = 0xBB.
void AppendUtf8(std::string& out, unsigned long code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // On failure the document comes back with problem set, and the elements read before the failure
  // stay in elements.
  XmlDocument Read() {
    // Only a declaration at the very start is skipped, up to the first "?>"; one elsewhere is read
    // as a tag without a name, since '?' is not a name character.
    if (text_.substr(0, 5) == "<?xml") {
      const std::size_t end = text_.find("?>");
      if (end == std::string_view::npos) return Fail("unclosed XML declaration");
      at_ = end + 2;
    }
    std::vector<std::size_t> open;  // indices into elements, innermost last
    // Set by the root's end tag or by a self-closing root; any start tag after that fails.
    bool rootDone = false;
    while (at_ < text_.size() && problem_.empty()) {
      if (text_[at_] != '<') {
        std::string data;
        // CharacterData has already recorded any bad entity or "]]>", so break only has to leave
        // the loop.
        if (!CharacterData(data)) break;
        if (open.empty()) {
          // Only blanks may surround the root; the check runs on decoded text.
          if (data.find_first_not_of(" \t\r\n") != std::string::npos) Fail("text outside the root");
        } else {
          doc_.elements[open.back()].text += data;
        }
        continue;
      }
      if (text_.substr(at_, 4) == "<!--") {
        const std::size_t end = text_.find("-->", at_);
        if (end == std::string_view::npos) return Fail("unclosed comment");
        at_ = end + 3;
        continue;
      }
      if (text_.substr(at_, 2) == "</") {
        at_ += 2;
        const std::string name = Name();
        SkipBlanks();
        // The name must equal the innermost open element's, with optional blanks and then '>'; an
        // end tag with nothing open fails too.
        if (open.empty() || name != doc_.elements[open.back()].name || !Take('>')) {
          return Fail("end tag </" + name + "> does not close the open element");
        }
        open.pop_back();
        if (open.empty()) rootDone = true;
        continue;
      }
      ++at_;
      if (rootDone) return Fail("a second root element");
      XmlElement element;
      element.name = Name();
      if (element.name.empty()) return Fail("a tag without a name");
      // Counts the elements open around this one, so the root gets 0.
      element.depth = static_cast<int>(open.size());
      bool empty = false;
      for (;;) {
        // blank records whether whitespace came before this attribute, so a name straight after
        // the tag name or a closing quote is refused.
        const bool blank = SkipBlanks();
        if (Take('>')) break;
        if (text_.substr(at_, 2) == "/>") {
          at_ += 2;
          empty = true;
          break;
        }
        const std::string attribute = Name();
        if (attribute.empty() || !blank) return Fail("bad attribute in <" + element.name + ">");
        SkipBlanks();
        if (!Take('=')) return Fail("attribute " + attribute + " without a value");
        SkipBlanks();
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\'')) return Fail("unquoted attribute");
        const char quote = text_[at_++];
        std::string value;
        while (at_ < text_.size() && text_[at_] != quote) {
          if (text_[at_] == '<') return Fail("'<' in an attribute value");
          if (text_[at_] == '&') {
            // Entity has already set the problem, so the document is returned as it stands.
            if (!Entity(value)) return doc_;
          } else {
            value += text_[at_++];
          }
        }
        if (!Take(quote)) return Fail("unclosed attribute value");
        // emplace reports false and leaves the map unchanged for a name already present, which is
        // how repeats are caught.
        if (!element.attributes.emplace(attribute, value).second) return Fail("repeated attribute " + attribute);
      }
      // Self-closing elements are stored too, but only elements with content go on the open stack.
      doc_.elements.push_back(std::move(element));
      if (empty) {
        if (open.empty()) rootDone = true;
      } else {
        open.push_back(doc_.elements.size() - 1);
      }
    }
    // These end-of-input checks run only if nothing failed earlier, so the first failure is the
    // one reported.
    if (problem_.empty() && !open.empty()) Fail("unclosed element <" + doc_.elements[open.back()].name + ">");
    if (problem_.empty() && !rootDone) Fail("no root element");
    return doc_;
  }

 private:
  // Returns the document so that callers can write "return Fail(...)".
  XmlDocument& Fail(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
    doc_.problem = problem_;
    return doc_;
  }

  bool Take(char c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  // Reports whether at least one blank was skipped; the attribute loop uses this to require
  // separation.
  bool SkipBlanks() {
    const std::size_t start = at_;
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\t' || text_[at_] == '\r')) {
      ++at_;
    }
    return at_ > start;
  }

  std::string Name() {
    const std::size_t start = at_;
    while (at_ < text_.size() && NameCharacter(text_[at_])) ++at_;
    return std::string(text_.substr(start, at_ - start));
  }

  // An entity at at_ ("&amp;", "&#955;", "&#x3bb;"), decoded into out.
  bool Entity(std::string& out) {
    // The ';' must come within ten characters of the '&': in "&amp;" it is 4 ahead, but a '&' with
    // no ';' close by fails as bare.
    const std::size_t end = text_.find(';', at_);
    if (end == std::string_view::npos || end - at_ > 10) {
      Fail("a bare '&'");
      return false;
    }
    const std::string_view name = text_.substr(at_ + 1, end - at_ - 1);
    static const std::map<std::string_view, char> kNamed = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    if (const auto named = kNamed.find(name); named != kNamed.end()) {
      out += named->second;
    } else if (name.size() > 1 && name[0] == '#') {
      // Only a lowercase 'x' marks hexadecimal; "&#X3bb;" leaves the digits "X3bb", which fail the
      // decimal check.
      const bool hex = name[1] == 'x';
      const std::string digits(name.substr(hex ? 2 : 1));
      if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos) {
        Fail("bad character reference &" + std::string(name) + ";");
        return false;
      }
      // The digits were checked above; e.g. "&#x3bb;" converts in base 16 to 955.
      AppendUtf8(out, std::stoul(digits, nullptr, hex ? 16 : 10));
    } else {
      Fail("unknown entity &" + std::string(name) + ";");
      return false;
    }
    at_ = end + 1;
    return true;
  }

  bool CharacterData(std::string& out) {
    while (at_ < text_.size() && text_[at_] != '<') {
      if (text_[at_] == '&') {
        if (!Entity(out)) return false;
      } else if (text_[at_] == '>' && out.size() >= 2 && out.substr(out.size() - 2) == "]]") {
        Fail("']]>' in text");
        return false;
      } else {
        out += text_[at_++];
      }
    }
    return true;
  }

  // A view: the caller's string must outlive the Reader, and at_ indexes into it.
  std::string_view text_;
  std::size_t at_ = 0;
  std::string problem_;
  XmlDocument doc_;
};

}  // namespace

// A new Reader for each call, so the cursor and the problem never carry over from one document to
// the next.
XmlDocument ReadXml(std::string_view text) { return Reader(text).Read(); }

}  // namespace tdplot::testing_support
