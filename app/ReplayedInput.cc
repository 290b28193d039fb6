// ReplayedInput: the thread that reads an input once for two readers in turn. It waits only
// in poll (the write ends of its pipes do not block), so that the owner can always stop it.
#include "ReplayedInput.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <new>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <unistd.h>

namespace pairscribe
{
  namespace
  {
    // Bytes taken from the input at a time.
    const std::size_t kChunk = std::size_t{64} << 10;

    void closeFd (int &fd)
    {
      if (fd >= 0)
        ::close (fd);
      fd = -1;
    }

    void makePipe (int &readEnd, int &writeEnd, bool nonBlockingWrite)
    {
      int ends[2];
      if (pipe (ends) != 0
          || (nonBlockingWrite && fcntl (ends[1], F_SETFL, O_NONBLOCK) != 0))
        throw std::system_error (errno, std::generic_category (), "pipe");
      readEnd = ends[0];
      writeEnd = ends[1];
    }

    bool interrupted ()
    {
      return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK;
    }
  }

  ReplayedInput::ReplayedInput (int fd, std::size_t limit)
    : input (fd), cap (limit), firstRead (-1), firstWrite (-1), secondRead (-1),
      secondWrite (-1), bellRead (-1), bellWrite (-1), readError (0)
  {
  }

  std::unique_ptr<ReplayedInput> ReplayedInput::open (const std::string &name,
                                                      std::size_t limit)
  {
    int fd = ::open (name.c_str (), O_RDONLY);
    if (fd < 0)
      return nullptr;
    if (lseek (fd, 0, SEEK_CUR) >= 0 || errno != ESPIPE)
      {
        ::close (fd);
        return nullptr;
      }
    std::unique_ptr<ReplayedInput> in (new ReplayedInput (fd, limit));
    in->answer = in->replayed.get_future ();
    makePipe (in->firstRead, in->firstWrite, true);
    makePipe (in->secondRead, in->secondWrite, true);
    makePipe (in->bellRead, in->bellWrite, false);
    // A write to a pipe whose reader has gone must fail in the thread, not end the process: the
    // thread starts with SIGPIPE blocked, and the signal stays pending on it alone.
    sigset_t pipeSignal, kept;
    sigemptyset (&pipeSignal);
    sigaddset (&pipeSignal, SIGPIPE);
    pthread_sigmask (SIG_BLOCK, &pipeSignal, &kept);
    try
      {
        in->pump = std::thread (&ReplayedInput::_pump, in.get ());
      }
    catch (...)
      {
        pthread_sigmask (SIG_SETMASK, &kept, nullptr);
        throw;
      }
    pthread_sigmask (SIG_SETMASK, &kept, nullptr);
    return in;
  }

  ReplayedInput::~ReplayedInput ()
  {
    closeFd (bellWrite);
    if (pump.joinable ())
      pump.join ();
    for (int *fd : {&input, &firstRead, &firstWrite, &secondRead, &secondWrite, &bellRead})
      closeFd (*fd);
  }

  int ReplayedInput::takeFirst ()
  {
    int fd = firstRead;
    firstRead = -1;
    return fd;
  }

  bool ReplayedInput::replay ()
  {
    const char bell = 'r';
    while (write (bellWrite, &bell, 1) < 0 && errno == EINTR)
      ;
    return answer.get ();
  }

  std::string ReplayedInput::secondName () const
  {
    return "/dev/fd/" + std::to_string (secondRead);
  }

  void ReplayedInput::_pump ()
  {
    // Before the replay, every byte read, kept for the second reader up to the cap; past the
    // cap (`overflowed`) and after the replay, the bytes read and not yet written. `sent` of
    // them are written to the reader of `target`, the write end of the first pipe and then of
    // the second (-1 once closed).
    std::string bytes;
    std::size_t sent = 0;
    int *target = &firstWrite;
    bool replaying = false, answered = false, overflowed = false, ended = false;
    // Memory that runs out for the bytes kept ends the input for both readers, as a failed read
    // does: nothing read from it is reported, and the tool says why.
    try
      {
        for (;;)
          {
            const bool pending = *target >= 0 && sent < bytes.size ();
            // The input is at its end and all its bytes are with the reader.
            if (ended && ! pending)
              closeFd (*target);
            if (replaying && *target < 0)
              break;
            const bool reading = ! ended && *target >= 0 && ! pending;
            pollfd fds[3] = {{bellRead, POLLIN, 0},
                             {pending ? *target : -1, POLLOUT, 0},
                             {reading ? input : -1, POLLIN, 0}};
            if (poll (fds, 3, -1) < 0)
              {
                if (interrupted ())
                  continue;
                break;
              }
            if (fds[0].revents != 0)
              {
                char bell;
                if (read (bellRead, &bell, 1) <= 0)
                  break;
                if (! replaying)
                  {
                    closeFd (firstWrite);
                    target = &secondWrite;
                    replaying = true;
                    sent = 0;
                    if (overflowed)
                      closeFd (secondWrite);
                    replayed.set_value (! overflowed);
                    answered = true;
                  }
                continue;
              }
            if (fds[1].revents != 0)
              {
                const ssize_t n = write (*target, bytes.data () + sent, bytes.size () - sent);
                if (n > 0)
                  {
                    sent += static_cast<std::size_t> (n);
                    if ((replaying || overflowed) && sent == bytes.size ())
                      {
                        bytes.clear ();
                        sent = 0;
                      }
                  }
                // The reader has gone (EPIPE): nothing more goes to it.
                else if (! interrupted ())
                  closeFd (*target);
                continue;
              }
            if (fds[2].revents != 0)
              {
                const std::size_t had = bytes.size ();
                bytes.resize (had + kChunk);
                const ssize_t n = read (input, &bytes[had], kChunk);
                bytes.resize (had + static_cast<std::size_t> (std::max<ssize_t> (n, 0)));
                if (n == 0)
                  ended = true;
                else if (n < 0 && ! interrupted ())
                  {
                    readError = errno;
                    ended = true;
                  }
                else if (! replaying && ! overflowed && bytes.size () > cap)
                  {
                    // Nothing more is kept, and the second reader will get nothing; the first
                    // reads on to the end of the input.
                    overflowed = true;
                    std::string (bytes, sent).swap (bytes);
                    sent = 0;
                  }
              }
          }
      }
    catch (const std::bad_alloc &)
      {
        readError = ENOMEM;
      }
    closeFd (firstWrite);
    closeFd (secondWrite);
    if (! answered)
      replayed.set_value (! overflowed);
  }
}
