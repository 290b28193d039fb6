// Residue factories: which residue class the readers and models create, plain residues or
// extended ones. A model stores its factory in the binary molecule file as a one-character
// tag, so reading the file back creates residues of the same class.
#ifndef RIBOZEN_RESIDUEFACTORYMETHOD_H
#define RIBOZEN_RESIDUEFACTORYMETHOD_H

namespace ribozen
{
  class Residue;
  class iBinstream;
  class oBinstream;

  class ResidueFactoryMethod
  {
  public:
    virtual ResidueFactoryMethod* clone () const = 0;
    virtual ~ResidueFactoryMethod () {}
    // New residues, owned by the caller.
    virtual Residue* createResidue () const = 0;
    virtual Residue* createResidue (const Residue &res) const = 0;
    virtual oBinstream& write (oBinstream &obs) const = 0;

    // A new factory from its tag, 'R' or 'E'; the caller owns it.
    static ResidueFactoryMethod* read (iBinstream &ibs);
  };

  class ResidueFM : public ResidueFactoryMethod
  {
  public:
    ResidueFactoryMethod* clone () const override { return new ResidueFM (); }
    Residue* createResidue () const override;
    Residue* createResidue (const Residue &res) const override;
    oBinstream& write (oBinstream &obs) const override;
  };

  class ExtendedResidueFM : public ResidueFactoryMethod
  {
  public:
    ResidueFactoryMethod* clone () const override { return new ExtendedResidueFM (); }
    Residue* createResidue () const override;
    Residue* createResidue (const Residue &res) const override;
    oBinstream& write (oBinstream &obs) const override;
  };

  oBinstream& operator<< (oBinstream &obs, const ResidueFactoryMethod &fm);
}

#endif
