/*
 * Loads an SVG file with libxml2 and gives a small view of its elements. SvgDocument owns the
 * parsed tree and, while it is being built, replaces the include elements below the root with the
 * root of the file they name. SvgElement only points into such a tree, so it must not be used once
 * its document is gone.
 */
#include "bake/drawing/svg_document.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <libxml/parser.h>

namespace bake {
namespace {

constexpr int kMaxIncludeDepth = 8;

const xmlChar* ToXml(const char* text) { return reinterpret_cast<const xmlChar*>(text); }
std::string FromXml(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

xmlDoc* Parse(const std::string& text) {
  // The first error is the cause; the parser's later ones follow from it.
  std::string firstError;
  xmlSetStructuredErrorFunc(&firstError, [](void* target, auto* error) {
    std::string& message = *static_cast<std::string*>(target);
    if (!message.empty() || error->level < XML_ERR_ERROR) return;
    message = fmt::format("line {}: {}", error->line, error->message);
    message.erase(message.find_last_not_of('\n') + 1);
  });
  xmlDoc* document = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                   XML_PARSE_NONET | XML_PARSE_NOENT);
  // The handler points at a local string, so it must be taken off before this function returns or
  // throws.
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  // An error fails the file even if the parser still built a document from it.
  if (document && firstError.empty()) return document;
  xmlFreeDoc(document);
  throw std::runtime_error(firstError.empty() ? "the file is empty" : firstError);
}

}  // namespace

std::string SvgElement::Tag() const { return FromXml(_node->name); }

// Text and comments between the elements are left out. The result is a list of its own, so a child
// may be replaced while it is walked, as ExpandIncludes does.
std::vector<SvgElement> SvgElement::Children() const {
  std::vector<SvgElement> children;
  for (xmlNode* child = xmlFirstElementChild(_node); child; child = xmlNextElementSibling(child)) {
    children.emplace_back(child);
  }
  return children;
}

// An empty attribute gives an empty string, a missing one nullopt.
std::optional<std::string> SvgElement::Attribute(const char* name) const {
  const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(_node, ToXml(name)), xmlFree);
  return value ? std::optional(FromXml(value.get())) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> SvgElement::Attributes() const {
  std::vector<std::pair<std::string, std::string>> attributes;
  for (xmlAttr* attribute = _node->properties; attribute; attribute = attribute->next) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(
        xmlNodeListGetString(_node->doc, attribute->children, 1), xmlFree);
    attributes.emplace_back(FromXml(attribute->name), value ? FromXml(value.get()) : "");
  }
  return attributes;
}

std::string SvgElement::Text() const {
  const std::unique_ptr<xmlChar, xmlFreeFunc> text(xmlNodeGetContent(_node), xmlFree);
  return text ? FromXml(text.get()) : "";
}

// A missing attribute gives an empty list, while a malformed one fails. "1,2 3" reads as three
// numbers; "10px" stops at the p, before the end of the text, and is refused.
std::vector<double> SvgElement::Numbers(const char* name, std::size_t count) const {
  std::optional<std::string> text = Attribute(name);
  if (!text) return {};
  std::replace(text->begin(), text->end(), ',', ' ');
  std::istringstream stream(*text);
  std::vector<double> numbers;
  for (double number = 0; stream >> number;) numbers.push_back(number);
  if (numbers.size() != count || !stream.eof()) {
    Fail(fmt::format("{} needs {} plain number(s)", name, count));
  }
  return numbers;
}

double SvgElement::Number(const char* name, double fallback) const {
  const std::vector<double> numbers = Numbers(name, 1);
  return numbers.empty() ? fallback : numbers.front();
}

void SvgElement::Set(const char* name, const std::string& value) {
  xmlSetProp(_node, ToXml(name), ToXml(value.c_str()));
}

void SvgElement::Fail(const std::string& message) const {
  throw std::runtime_error(fmt::format("line {}: {}", xmlGetLineNo(_node), message));
}

SvgDocument::SvgDocument(const Path& content, const Path& source, int depth)
    : _document(Parse(ReadFile(content / source)), xmlFreeDoc) {
  for (const SvgElement& child : Root().Children()) ExpandIncludes(child, content, depth);
}

std::string SvgDocument::Text() const {
  const std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> buffer(xmlBufferCreate(), xmlBufferFree);
  // Dumps from the root element down, without an XML declaration, because the rasteriser nests
  // this text in another svg element.
  xmlNodeDump(buffer.get(), _document.get(), Root()._node, 0, 0);
  return FromXml(xmlBufferContent(buffer.get()));
}

void SvgDocument::ExpandIncludes(SvgElement element, const Path& content, int depth) {
  if (element.Tag() == "include") return Include(element, content, depth);
  for (const SvgElement& child : element.Children()) ExpandIncludes(child, content, depth);
}

void SvgDocument::Include(SvgElement element, const Path& content, int depth) {
  // A file that includes itself would otherwise be loaded without end.
  if (depth == kMaxIncludeDepth) element.Fail("the includes go round in a circle");
  const std::string href = element.Attribute("href").value_or("");
  try {
    // Building this document expands its own includes first, one level deeper. The path is taken
    // from the content folder, not from the including file.
    const SvgDocument included(content, href, depth + 1);
    // The copy is made for this document, as the included one frees its tree at the end of the
    // block. Replacing only unlinks the old node, so it is freed by hand, and element must not be
    // used afterwards.
    xmlNode* copy = xmlDocCopyNode(included.Root()._node, _document.get(), /*recursive=*/1);
    xmlFreeNode(xmlReplaceNode(element._node, copy));
  } catch (const std::exception& error) {
    element.Fail(href + ": " + error.what());
  }
}

}  // namespace bake
