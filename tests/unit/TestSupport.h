// Helpers shared by the unit tests.
#ifndef PAIRSCRIBE_TESTS_TESTSUPPORT_H
#define PAIRSCRIBE_TESTS_TESTSUPPORT_H

namespace testsupport
{
  // x = x, through a reference so that compilers do not flag the deliberate self-assignment.
  template <typename T>
  void assignToSelf (T &x)
  {
    const T &same = x;
    x = same;
  }
}

#endif
