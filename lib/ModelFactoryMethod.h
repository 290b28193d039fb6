// Model factories: which model class the readers and molecules create, plain models or graph
// models, each carrying the residue factory that its models receive. A factory is stored in
// the binary molecule file as its one-character tag ('M' or 'G') followed by the residue
// factory's tag, so a file read back makes models and residues of the classes written.
#ifndef RIBOZEN_MODELFACTORYMETHOD_H
#define RIBOZEN_MODELFACTORYMETHOD_H

#include <memory>

namespace ribozen
{
  class AbstractModel;
  class Residue;
  class ResidueFactoryMethod;
  class iBinstream;
  class oBinstream;

  class ModelFactoryMethod
  {
  protected:
    // Never null.
    std::unique_ptr<ResidueFactoryMethod> rFM;

  public:
    // A clone of fm, or an extended-residue factory when fm is null.
    ModelFactoryMethod (const ResidueFactoryMethod *fm = nullptr);
    ModelFactoryMethod (const ModelFactoryMethod &right);

    virtual ModelFactoryMethod* clone () const = 0;
    virtual ~ModelFactoryMethod ();
    // New models, owned by the caller, whose residue factory is a clone of this one's.
    virtual AbstractModel* createModel () const = 0;
    virtual AbstractModel* createModel (const AbstractModel &model) const = 0;
    // The residue factory's record; subclasses write their tag first.
    virtual oBinstream& write (oBinstream &obs) const;

    // New residues, owned by the caller.
    Residue* createResidue () const;
    Residue* createResidue (const Residue &res) const;

    const ResidueFactoryMethod* getResidueFM () const { return rFM.get (); }

    // A new factory from its record; the caller owns it. An unknown tag raises
    // FatalIntLibException.
    static ModelFactoryMethod* read (iBinstream &ibs);

  protected:
    // Takes the residue factory of the record; the current one is kept when that fails.
    void _read (iBinstream &ibs);

  private:
    ModelFactoryMethod& operator= (const ModelFactoryMethod &right);
  };

  // Makes Model objects; tag 'M'.
  class ModelFM : public ModelFactoryMethod
  {
  public:
    ModelFM (const ResidueFactoryMethod *fm = nullptr) : ModelFactoryMethod (fm) {}
    ModelFM (const ModelFM &right) : ModelFactoryMethod (right) {}

    ModelFactoryMethod* clone () const override { return new ModelFM (*this); }
    AbstractModel* createModel () const override;
    // Every residue of model inserted: no relations.
    AbstractModel* createModel (const AbstractModel &model) const override;
    oBinstream& write (oBinstream &obs) const override;
  };

  // Makes GraphModel objects; tag 'G'.
  class GraphModelFM : public ModelFactoryMethod
  {
  public:
    GraphModelFM (const ResidueFactoryMethod *fm = nullptr) : ModelFactoryMethod (fm) {}
    GraphModelFM (const GraphModelFM &right) : ModelFactoryMethod (right) {}

    ModelFactoryMethod* clone () const override { return new GraphModelFM (*this); }
    AbstractModel* createModel () const override;
    // A deep copy, relations included, when model is a graph model.
    AbstractModel* createModel (const AbstractModel &model) const override;
    oBinstream& write (oBinstream &obs) const override;
  };

  oBinstream& operator<< (oBinstream &obs, const ModelFactoryMethod &fm);
}

#endif
