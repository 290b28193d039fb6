// Shared services of the PDB streams: field trimming, naming conventions and the naming tables.
#include <gtest/gtest.h>

#include <string>

#include "Pdbstream.h"

using namespace ribozen;

TEST (Pdbstream, Trim)
{
  struct Case { std::string in, out; };
  const Case cases[] = {
    { "", "" },
    { " \t\r\n\f", "" },
    { "  C1*  ", "C1*" },
    { "\tRIBONUCLEIC ACID\r", "RIBONUCLEIC ACID" },
    { "X-RAY DIFFRACTION\r\n", "X-RAY DIFFRACTION" },
    { "a b", "a b" },
    { "\va\v", "\va\v" },
    { " \v ", "\v" },
    { std::string ("\0x\0", 3), std::string ("\0x\0", 3) },
  };

  for (const Case &c : cases)
    EXPECT_EQ (c.out, Pdbstream::trim (c.in)) << "[" << c.in << "]";
}
