// An RNAML document read through the installed RNAML reader: for each model of each molecule,
// in order, its number of residues and the first and last of them.
#include <cstdlib>
#include <iostream>
#include <memory>

#include "AbstractModel.h"
#include "Molecule.h"
#include "Residue.h"
#include "RnamlReader.h"

int main (int argc, char *argv[])
{
  using namespace ribozen;

  if (argc != 2)
    {
      std::cerr << "usage: count_rnaml <RNAML file>" << std::endl;
      return EXIT_FAILURE;
    }
  RnamlReader reader (argv[1]);
  unsigned int number = 0;
  while (std::unique_ptr<Molecule> molecule {reader.read ()})
    for (const AbstractModel &model : *molecule)
      {
        std::cout << "model " << ++number << ": " << model.size () << " residues";
        if (model.size () > 0)
          std::cout << ", " << model[0].getResId () << " to "
                    << model[model.size () - 1].getResId ();
        std::cout << std::endl;
      }
  return EXIT_SUCCESS;
}
