// What the fuzz targets share: the tool's road from a reader on. A molecule is read and every
// model of it copied into an annotated model, annotated and reported as the tool does; the
// report goes to standard output, which the targets send to /dev/null. Data errors of the library are
// exceptions of its family and end the input quietly; anything else (std::bad_alloc on a
// blow-up, a crash, a sanitizer report) is a finding.
#ifndef PAIRSCRIBE_FUZZREPORT_H
#define PAIRSCRIBE_FUZZREPORT_H

#include <cstdio>
#include <memory>

#include "AnnotateModel.h"
#include "Exception.h"
#include "Messagestream.h"
#include "Molecule.h"
#include "ResIdSet.h"
#include "ResidueFactoryMethod.h"

namespace fuzz
{
  // Quiet streams: reports to /dev/null, warnings not shown.
  inline void quiet ()
  {
    if (std::freopen ("/dev/null", "w", stdout) == nullptr)
      std::perror ("/dev/null");
    ribozen::gErr.setVerboseLevel (0);
  }

  void reportAll (ribozen::Molecule &molecule);

  // Reads a molecule from the stream, on to the end of the stream's data, and reports it.
  template <class Stream>
  void readAndReport (Stream &stream)
  {
    ribozen::Molecule molecule;
    try
      {
        stream >> molecule;
        stream.rdbuf ()->sgetc ();
        reportAll (molecule);
      }
    catch (const ribozen::Exception &)
      {
      }
  }

  inline void reportAll (ribozen::Molecule &molecule)
  {
    ribozen::ResidueFM rFM;
    const ribozen::ResIdSet none;
    annotate::AnnotateModelFM fm (none, 0, &rFM);
    for (ribozen::Molecule::molecule_iterator it = molecule.begin (); it != molecule.end (); ++it)
      {
        std::unique_ptr<ribozen::AbstractModel> copy (fm.createModel (*it));
        annotate::AnnotateModel &model = dynamic_cast<annotate::AnnotateModel&> (*copy);
        model.annotate ();
        ribozen::gOut (0) << model;
      }
  }
}

#endif
