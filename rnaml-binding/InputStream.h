// rnaml::InputStream: the binding's byte stream over one of the XML engine's input stream
// records, which the unmarshaller hands to the document model. A stream object owns its record
// and frees it with itself, but never closes the file inside: only close() does, so a user
// that is done with a stream closes it before deleting it.
#pragma once

#include "tagweave.h"

namespace rnaml {

class InputStream {
 public:
  virtual ~InputStream() = default;
  // The record, null when the stream has none (it could not be made).
  virtual tagweaveInputStream* getCStructure() const = 0;
  // Takes the record as it is; the one held before is neither closed nor freed.
  virtual void setCStructure(tagweaveInputStream* record) = 0;
  virtual bool getEOS() const = 0;
  virtual bool getError() const = 0;
  virtual const char* getErrorString() const = 0;
  // The next byte, or a negative value at the end or on an error.
  virtual int read() = 0;
  // Up to `size` bytes: the count, 0 at the end, -1 on an error.
  virtual int read(void* buffer, int size) = 0;
  // True when closing failed or there is no record; false when the file is closed now or was
  // closed before.
  virtual bool close() = 0;
};

// The declarations of a stream class over the engine's stream of kind Kind (FileInputStream,
// GZIPInputStream): not copied (it owns a handle); freed with its record only; every operation
// of the interface. StreamOperations.h defines them.
#define RNAMLB_STREAM_DECLARATIONS(Kind)                    \
  Kind(const Kind&) = delete;                               \
  Kind& operator=(const Kind&) = delete;                    \
  ~Kind() override;                                         \
  tagweaveInputStream* getCStructure() const override;      \
  void setCStructure(tagweaveInputStream* record) override; \
  bool getEOS() const override;                             \
  bool getError() const override;                           \
  const char* getErrorString() const override;              \
  int read() override;                                      \
  int read(void* buffer, int size) override;                \
  bool close() override;

}  // namespace rnaml
