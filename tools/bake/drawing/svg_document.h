#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <libxml/tree.h>

#include "bake/files.h"

namespace bake {

/// A view of one element of an `SvgDocument`.
class SvgElement {
 public:
  explicit SvgElement(xmlNode* node) : _node(node) {}

  std::string Tag() const;
  std::vector<SvgElement> Children() const;
  std::optional<std::string> Attribute(const char* name) const;
  /// Each attribute's name, without its namespace, and value.
  std::vector<std::pair<std::string, std::string>> Attributes() const;
  /// The text within the element.
  std::string Text() const;
  /// The attribute's `count` numbers, or none when it is absent.
  std::vector<double> Numbers(const char* name, std::size_t count) const;
  double Number(const char* name, double fallback = 0) const;
  void Set(const char* name, const std::string& value);

  /// Throws an error that names this element's line.
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  friend class SvgDocument;

  xmlNode* _node;
};

/// An SVG file with its includes put in place.
class SvgDocument {
 public:
  SvgDocument(const Path& content, const Path& source) : SvgDocument(content, source, 0) {}

  SvgElement Root() const { return SvgElement(xmlDocGetRootElement(_document.get())); }
  /// The root element as text.
  std::string Text() const;

 private:
  SvgDocument(const Path& content, const Path& source, int depth);
  void ExpandIncludes(SvgElement element, const Path& content, int depth);
  void Include(SvgElement element, const Path& content, int depth);

  std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> _document;
};

}  // namespace bake
