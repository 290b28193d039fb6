// Model factories and their binary record.
#include "ModelFactoryMethod.h"

#include <memory>

#include "Binstream.h"
#include "Exception.h"
#include "GraphModel.h"
#include "Model.h"
#include "ResidueFactoryMethod.h"

namespace ribozen
{
  // The factory owns its own clone, and the caller keeps fm.
  ModelFactoryMethod::ModelFactoryMethod (const ResidueFactoryMethod *fm)
    : rFM (fm == nullptr ? new ExtendedResidueFM () : fm->clone ())
  {}

  // The residue factory is cloned, so two model factories never share one.
  ModelFactoryMethod::ModelFactoryMethod (const ModelFactoryMethod &right)
    : rFM (right.rFM->clone ())
  {}

  ModelFactoryMethod::~ModelFactoryMethod () = default;

  oBinstream& ModelFactoryMethod::write (oBinstream &obs) const
  {
    // Only the residue factory's record; the subclass has already written its tag byte.
    return obs << *rFM;
  }

  Residue* ModelFactoryMethod::createResidue () const
  {
    return rFM->createResidue ();
  }

  Residue* ModelFactoryMethod::createResidue (const Residue &res) const
  {
    return rFM->createResidue (res);
  }

  ModelFactoryMethod* ModelFactoryMethod::read (iBinstream &ibs)
  {
    // Zero means a failed read leaves no stale byte. The branches below then tell a stream error
    // and an ended file apart from an unknown tag.
    char tag = 0;
    ibs >> tag;

    std::unique_ptr<ModelFactoryMethod> fm;
    // The unique_ptr deletes the new factory if _read throws.
    if (tag == 'G')
      fm.reset (new GraphModelFM ());
    else if (tag == 'M')
      fm.reset (new ModelFM ());
    // No tag byte was read to name: the file failed, or is empty.
    else if (ibs.bad ())
      raise<FatalIntLibException> ("lib/ModelFactoryMethod", __LINE__,
                                   "read failure, no ModelFactoryMethod tag in binary stream.");
    else if (! ibs)
      raise<FatalIntLibException> ("lib/ModelFactoryMethod", __LINE__,
                                   "file ends before its molecule: no ModelFactoryMethod tag in "
                                   "binary stream.");
    else
      raise<FatalIntLibException> ("lib/ModelFactoryMethod", __LINE__,
                                   "Unknown ModelFactoryMethod tag '", tag, "' in binary stream.");
    // This replaces the default residue factory the constructor made with the one recorded in the
    // stream.
    fm->_read (ibs);
    return fm.release ();
  }

  void ModelFactoryMethod::_read (iBinstream &ibs)
  {
    // reset runs only after read returns, so a throwing read leaves rFM untouched.
    rFM.reset (ResidueFactoryMethod::read (ibs));
  }

  AbstractModel* ModelFM::createModel () const
  {
    return new Model (rFM.get ());
  }

  AbstractModel* ModelFM::createModel (const AbstractModel &model) const
  {
    return new Model (model, rFM.get ());
  }

  oBinstream& ModelFM::write (oBinstream &obs) const
  {
    // The tag comes first, the order read expects before it dispatches on it.
    obs << 'M';
    return ModelFactoryMethod::write (obs);
  }

  AbstractModel* GraphModelFM::createModel () const
  {
    return new GraphModel (rFM.get ());
  }

  AbstractModel* GraphModelFM::createModel (const AbstractModel &model) const
  {
    return new GraphModel (model, rFM.get ());
  }

  oBinstream& GraphModelFM::write (oBinstream &obs) const
  {
    obs << 'G';
    return ModelFactoryMethod::write (obs);
  }

  oBinstream& operator<< (oBinstream &obs, const ModelFactoryMethod &fm)
  {
    return fm.write (obs);
  }
}
