// A small XML reader for the figure tests: checks that a document is
// well-formed (one root, tags nested and closed, attributes quoted and not
// repeated, only the predefined and numeric entities, no stray "<" or "&")
// and gives its elements with their attributes and text, entities decoded.
// Enough for what the SVG writer produces; no DTDs, no namespaces.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tdplot::testing_support {

struct XmlElement {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;  // character data directly inside it
  int depth = 0;     // 0 for the root
};

struct XmlDocument {
  std::vector<XmlElement> elements;  // in document order
  std::string problem;               // empty when well-formed
};

XmlDocument ReadXml(std::string_view text);

}  // namespace tdplot::testing_support
