// Model: the plain model, its residues in a vector and no relations. It is what the default
// model factory makes, so a molecule read without a factory of its own holds these. A
// repeated identifier overwrites the residue already present in place (with a warning).
#ifndef RIBOZEN_MODEL_H
#define RIBOZEN_MODEL_H

#include <ostream>

#include "AbstractModel.h"

namespace ribozen
{
  class Model : public AbstractModel
  {
  protected:
    // Owned, in model order.
    ResidueVector residues;

  public:
    Model (const ResidueFactoryMethod *fm = nullptr);
    // Every residue of right added with insert: copies by this model's factory, a repeated
    // identifier overwritten.
    Model (const AbstractModel &right, const ResidueFactoryMethod *fm = nullptr);
    // Clones of right's residues, in order, repeated identifiers included.
    Model (const Model &right, const ResidueFactoryMethod *fm = nullptr);

    Model* clone () const override { return new Model (*this); }
    ~Model () override;

    Model& operator= (const Model &right) { return assign (right); }
    Model& operator= (const AbstractModel &right) { return assign (right); }

    Residue& operator[] (size_t nth) override;
    const Residue& operator[] (size_t nth) const override;
    model_iterator begin () override { return model_iterator (residues.begin ()); }
    model_iterator end () override { return model_iterator (residues.end ()); }
    model_const_iterator begin () const override { return model_const_iterator (residues.begin ()); }
    model_const_iterator end () const override { return model_const_iterator (residues.end ()); }
    // A residue with res's identifier takes res's content in place (warning on gErr at
    // level 4); otherwise a copy of res is appended.
    model_iterator insert (const Residue &res) override;
    model_iterator erase (model_iterator pos) override;
    // Identifier order.
    void sort () override;
    size_t size () const override { return residues.size (); }
    bool empty () const override { return residues.empty (); }
    void clear () override;

    using AbstractModel::output;
    using AbstractModel::input;
    // "MODEL (size=n) :" and each identifier followed by a blank; no line end.
    std::ostream& output (std::ostream &os) const override;
    iPdbstream& input (iPdbstream &ips) override;
    oBinstream& output (oBinstream &obs) const override;
    iBinstream& input (iBinstream &ibs) override;

  private:
    Model& assign (const AbstractModel &right);
    // insert of every residue of right, with one identifier index for the whole range.
    void insertAll (const AbstractModel &right);
  };
}

#endif
