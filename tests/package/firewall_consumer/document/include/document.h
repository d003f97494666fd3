#ifndef DOCUMENT_H
#define DOCUMENT_H

#include <cstddef>
#include <memory>
#include <string>

#include "document_export.h"
#include "document_macros.h"

// A document read from a file, with its root element, its pages' element
// and its pages' titles, kept in a record that its users never see. It
// cannot be copied.
class Document {
  DOCUMENT_FRIENDS(Document)
 protected:
  // The record, which the library's loader builds.
  struct Impl;

 public:
  // The document of the file at `path`, with no pages yet.
  DOCUMENT_EXPORT explicit Document(const std::string& path);
  DOCUMENT_EXPORT ~Document();
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  // The path of its file.
  DOCUMENT_EXPORT std::string path() const;
  // Where its root element is, "PATH:/", and its pages' element,
  // "PATH:/pages/".
  DOCUMENT_EXPORT std::string root() const;
  DOCUMENT_EXPORT std::string pages() const;

  // Adds a page titled `title`, after the others.
  DOCUMENT_EXPORT void addPage(const std::string& title);
  DOCUMENT_EXPORT std::size_t pageCount() const;
  // The title of page `index`, counted from 0.
  DOCUMENT_EXPORT std::string page(std::size_t index) const;

 private:
  std::unique_ptr<Impl> impl;
};

#endif
