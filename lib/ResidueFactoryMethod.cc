// Residue factories and their binary tag.
#include "ResidueFactoryMethod.h"

#include "Binstream.h"
#include "Exception.h"
#include "ExtendedResidue.h"
#include "Residue.h"

namespace ribozen
{
  // Reads one tag byte and returns a new factory of the class it names. The tags match what the
  // two write methods emit, so a model read back from a file creates the same residue class it was
  // saved with.
  ResidueFactoryMethod* ResidueFactoryMethod::read (iBinstream &ibs)
  {
    char tag = 0;
    ibs >> tag;
    if (tag == 'E')
      return new ExtendedResidueFM ();
    if (tag == 'R')
      return new ResidueFM ();
    // No tag byte was read to name: the file was cut short, or failed.
    if (ibs.bad ())
      raise<FatalIntLibException> ("lib/ResidueFactoryMethod", __LINE__,
                                   "read failure, no ResidueFactoryMethod tag in binary stream.");
    // bad() was checked first, so a stream that failed without it is taken as ending before the
    // tag.
    if (! ibs)
      raise<FatalIntLibException> ("lib/ResidueFactoryMethod", __LINE__,
                                   "file ends before its molecule: no ResidueFactoryMethod tag "
                                   "in binary stream.");
    // Reached only when a byte was read that is neither 'E' nor 'R'; that byte is put into the
    // message.
    raise<FatalIntLibException> ("lib/ResidueFactoryMethod", RIBOZEN_FIXED_LINE (59),
                                 "Unknown ResidueFactoryMethod tag '", tag, "' in binary stream.");
  }

  Residue* ResidueFM::createResidue () const { return new Residue (); }
  Residue* ResidueFM::createResidue (const Residue &res) const { return new Residue (res); }

  oBinstream& ResidueFM::write (oBinstream &obs) const
  {
    // This must stay equal to the 'R' tested in read.
    obs << 'R';
    return obs;
  }

  Residue* ExtendedResidueFM::createResidue () const { return new ExtendedResidue (); }

  Residue* ExtendedResidueFM::createResidue (const Residue &res) const
  {
    return new ExtendedResidue (res);
  }

  oBinstream& ExtendedResidueFM::write (oBinstream &obs) const
  {
    // This must stay equal to the 'E' tested in read.
    obs << 'E';
    return obs;
  }

  // The virtual call writes the tag of the factory's actual class, even through a base reference.
  oBinstream& operator<< (oBinstream &obs, const ResidueFactoryMethod &fm) { return fm.write (obs); }
}
