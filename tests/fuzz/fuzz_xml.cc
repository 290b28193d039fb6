// Fuzz target of the XML engine: the input parsed as a document with every message switched
// on, validated (against the built-in RNAML DTD when its root asks for that), then copied,
// compared with its copy and printed, flat and indented. A copy that differs from its
// document is a finding, as a crash is.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "FuzzReport.h"
#include "rnaml.h"
#include "tagweave.h"

extern "C" int LLVMFuzzerInitialize (int *, char ***)
{
  fuzz::quiet ();
  rnamlinit ();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t *data, std::size_t size)
{
  std::FILE *file = fmemopen (const_cast<std::uint8_t*> (data), size, "r");
  if (file == nullptr)
    return 0;
  fuzz::MutedStderr muted;
  tagweaveUserOptions =
    tagweaveValidityWarnings | tagweaveWellFormednessMessages | tagweaveSyntaxMessages;
  tagweavein = tagweavenewFileInputStreamFILE (file);
  tagweaveparse ();
  tagweaveObject *document = tagweaveast;
  tagweaveast = nullptr;
  if (document != nullptr)
    {
      tagweavevalidate (document);
      tagweaveObject *copy = tagweaveclone (document);
      if (tagweaveequals (copy, document) == 0)
        __builtin_trap ();
      tagweaveprint (fuzz::devNull (), copy);
      tagweaveprettyPrint (fuzz::devNull (), copy);
      tagweavedelete (copy);
      tagweavedelete (document);
    }
  tagweavedeleteInputStream (tagweavein);
  tagweavein = nullptr;
  std::fclose (file);
  return 0;
}
