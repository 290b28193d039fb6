// An input that cannot be read twice (a pipe, a FIFO, a terminal), opened once and read for
// two readers in turn as a file would be: a thread takes its bytes and hands them to the first
// reader through a pipe of its own, keeping them up to a cap; when the first reader is done,
// the kept bytes and then the rest of the input go to the second through another pipe. The
// tool offers every file to the RNAML reader first and then reads it as PDB from its start: a
// pipe reopened by name would give the PDB reader only what the RNAML reader left, and a FIFO
// would wait for a writer that has gone.
#ifndef PAIRSCRIBE_REPLAYEDINPUT_H
#define PAIRSCRIBE_REPLAYEDINPUT_H

#include <atomic>
#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include "GzipInput.h"

namespace pairscribe
{
  class ReplayedInput
  {
  public:
    // The most bytes kept while the first reader reads. Past it the bytes are no longer kept,
    // so that an endless input costs no memory here, and the first reader still reads the
    // input to its end; the second then gets nothing.
    static constexpr std::size_t kMaxReplayed = ribozen::kMaxExtraInput;

  private:
    int input;
    // The most bytes kept for the second reader.
    std::size_t cap;
    // Read and write ends of the first and second readers' pipes, and of the pipe on which
    // the owner tells the thread to replay (a byte) or to stop (its end closed); -1 once
    // closed or handed out.
    int firstRead, firstWrite;
    int secondRead, secondWrite;
    int bellRead, bellWrite;
    // Whether the second reader gets the input from its start, told once the thread replays.
    std::promise<bool> replayed;
    std::future<bool> answer;
    std::atomic<int> readError;
    std::thread pump;

    ReplayedInput (int fd, std::size_t limit);
    void _pump ();

  public:
    // Null when the named file can be read twice (a regular file, a directory, a device that
    // seeks) or cannot be opened: the readers open it by name, as always. At most `limit`
    // bytes are kept for the second reader.
    static std::unique_ptr<ReplayedInput> open (const std::string &name, std::size_t limit);
    // Stops the thread and closes the input.
    ~ReplayedInput ();
    ReplayedInput (const ReplayedInput &) = delete;
    ReplayedInput& operator= (const ReplayedInput &) = delete;

    // The descriptor the first reader reads, now the caller's to close; -1 after the first
    // call.
    int takeFirst ();
    // Ends the first reading (once): whatever the first reader did not take is not given to
    // it. False when more than the cap were taken for it, so that the second reader cannot be
    // given the input from its start.
    bool replay ();
    // A name that opens the second reader's pipe, valid while this object lives.
    std::string secondName () const;
    // The system's error number when reading the input failed, else 0: the readers then saw
    // an end of input.
    int error () const { return readError.load (); }
  };
}

#endif
