// What the binding's file and gzip streams share: every operation passes the record to the
// engine's function of the stream's kind and turns its result into the binding's.
#pragma once

// The engine's scanner must not keep the input it read last once that is freed.
#define RNAMLB_STREAM_OPERATIONS(Kind)                                                   \
  Kind::~Kind() {                                                                        \
    if (is && tagweavein == is) tagweavein = nullptr;                                    \
    tagweavedelete##Kind(is);                                                            \
  }                                                                                      \
  tagweaveInputStream* Kind::getCStructure() const { return is; }                        \
  void Kind::setCStructure(tagweaveInputStream* record) {                                \
    is = static_cast<tagweave##Kind*>(record);                                           \
  }                                                                                      \
  bool Kind::getEOS() const { return tagweaveget##Kind##EOS(is) != 0; }                  \
  bool Kind::getError() const { return tagweaveget##Kind##Error(is) != 0; }              \
  const char* Kind::getErrorString() const { return tagweaveget##Kind##ErrorString(is); } \
  int Kind::read() { return tagweaveread##Kind##Char(is); }                              \
  int Kind::read(void* buffer, int size) { return tagweaveread##Kind(is, buffer, size); } \
  bool Kind::close() { return tagweaveclose##Kind(is) != 0; }
