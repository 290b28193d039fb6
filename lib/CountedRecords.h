// Reading a list of records announced by a count from a binary stream. The count is outside
// input: it drives no allocation, the stream is tested before each record and again after
// it, and a record cut short (the last one included) is refused before it is used, with
// "read failure, k to go." where k counts the records not yet attempted.
#ifndef RIBOZEN_COUNTEDRECORDS_H
#define RIBOZEN_COUNTEDRECORDS_H

#include "Binstream.h"
#include "Exception.h"

namespace ribozen
{
  // Reads count records into `record`, one at a time, and hands each complete one to
  // accept; a failure raises FatalIntLibException at the given source file and line.
  template <typename Record, typename Accept>
  void readCountedRecords (iBinstream &ibs, unsigned long long count, Record &record,
                           Accept accept, const char *file, int line)
  {
    for (unsigned long long i = 0; i < count; ++i)
      {
        unsigned long long toGo = count - i;
        if (ibs.good ())
          {
            ibs >> record;
            --toGo;
            if (ibs.good ())
              {
                accept (record);
                continue;
              }
          }
        raise<FatalIntLibException> (file, line, "read failure, ",
                                     static_cast<unsigned int> (toGo), " to go.");
      }
  }
}

#endif
