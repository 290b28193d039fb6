// The strand's text operations.
#include "Helix.h"

namespace annotate
{
  std::ostream& Strand::output (std::ostream &os) const { return os; }

  Strand::~Strand () {}

  // Calls the virtual output, so a class derived from Strand supplies its own text.
  std::ostream& operator<< (std::ostream &os, const Strand &strand)
  {
    return strand.output (os);
  }
}
