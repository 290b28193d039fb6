// Theoretical residues: a residue's atoms replaced by the built-in ideal geometry of its
// kind, expressed in the residue's own frame. The relation analysis takes the reference
// points of the base edges from ideal bases made this way.
#include "Residue.h"

#include "AtomType.h"
#include "Exception.h"
#include "HomogeneousTransfo.h"
#include "IdealResidues.h"
#include "ResidueType.h"

namespace ribozen
{
  void Residue::setTheoretical (bool base_with_C1p)
  {
    const IdealTable *table = nullptr;
    if (type->isA ())
      table = &gIdealA;
    else if (type->isC ())
      table = &gIdealC;
    else if (type->isG ())
      table = &gIdealG;
    else if (type->isU ())
      table = &gIdealU;
    else if (type->isT ())
      table = &gIdealT;
    else if (type->isPhosphate ())
      table = &gIdealPhosphate;
    else if (type->isRibose ())
      table = &gIdealSugar;

    // Refused before anything is changed: the residue keeps its atoms.
    if (table == nullptr)
      raise<IntLibException> ("lib/Residue", __LINE__, "cannot create a theoretical residue for ",
                              *this);

    clear ();
    for (std::size_t i = 0; i < table->count; ++i)
      {
        const IdealAtom &row = table->rows[i];
        bool wanted = true;
        switch (row.condition)
          {
          case IDEAL_ALWAYS:
            break;
          case IDEAL_WITH_C1P:
            wanted = base_with_C1p;
            break;
          case IDEAL_RNA:
            wanted = type->isRNA ();
            break;
          case IDEAL_5P:
            wanted = type->isRibose5 () || type->isRibose53 ();
            break;
          case IDEAL_3P:
            wanted = type->isRibose3 () || type->isRibose53 ();
            break;
          }
        if (wanted)
          insert (Atom (row.x, row.y, row.z, *row.type));
      }
    finalize ();
    setReferential (HomogeneousTransfo ());
  }
}
