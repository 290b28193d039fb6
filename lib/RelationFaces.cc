// The base faces of Relation: labelled reference points on the edges of the five standard
// bases, in each base's own frame, and the lookup of the face nearest to a point. The
// points are read from ideal bases when first needed, so they follow the library's ideal
// geometry and frame.
#include "Relation.h"

#include <limits>
#include <memory>

#include "AtomType.h"
#include "Exception.h"
#include "ExtendedResidue.h"
#include "RelationFaceTable.h"
#include "ResidueType.h"

namespace ribozen
{
  std::vector<std::pair<Vector3D, const PropertyType*> > Relation::faces_A;
  std::vector<std::pair<Vector3D, const PropertyType*> > Relation::faces_C;
  std::vector<std::pair<Vector3D, const PropertyType*> > Relation::faces_G;
  std::vector<std::pair<Vector3D, const PropertyType*> > Relation::faces_U;
  std::vector<std::pair<Vector3D, const PropertyType*> > Relation::faces_T;
  bool Relation::face_init = false;

  void Relation::init ()
  {
    struct Base
    {
      const ResidueType *type;
      char chain;
      const FacePointTable *table;
      std::vector<std::pair<Vector3D, const PropertyType*> > *faces;
    };
    const Base bases[] =
      {
        { ResidueType::rRA, 'A', &gFacePointsA, &faces_A },
        { ResidueType::rRC, 'C', &gFacePointsC, &faces_C },
        { ResidueType::rRG, 'G', &gFacePointsG, &faces_G },
        { ResidueType::rRU, 'U', &gFacePointsU, &faces_U },
        { ResidueType::rDT, 'T', &gFacePointsT, &faces_T },
      };

    try
      {
        // Built completely before any vector is filled, so that a failure leaves the table
        // empty for the next attempt.
        std::vector<std::pair<Vector3D, const PropertyType*> > built[5];
        for (unsigned int b = 0; b < 5; ++b)
          {
            ExtendedResidue ideal (bases[b].type, ResId (bases[b].chain, 1, ' '));
            ideal.setTheoretical (false);
            const FacePointTable &table = *bases[b].table;
            for (std::size_t i = 0; i < table.count; ++i)
              {
                const FacePointRow &row = table.rows[i];
                Vector3D point = *ideal.safeFind (*row.first);
                if (row.second != nullptr)
                  point = (point + *ideal.safeFind (*row.second)) / 2.0f;
                built[b].push_back (std::make_pair (point, PropertyType::parseType (row.label)));
              }
          }
        for (unsigned int b = 0; b < 5; ++b)
          bases[b].faces->swap (built[b]);
      }
    catch (const IntLibException &ex)
      {
        raise<FatalIntLibException> ("lib/Relation", __LINE__,
                                     "failed to initialize faces in relation: ", ex.what ());
      }
    face_init = true;
  }

  const PropertyType* Relation::getFace (const Residue *r, const Vector3D &p)
  {
    if (!face_init)
      init ();

    const Vector3D pp = r->getReferential ().invert () * p;

    const ResidueType *type = r->getType ();
    const std::vector<std::pair<Vector3D, const PropertyType*> > *faces;
    if (type->isA ())
      faces = &faces_A;
    else if (type->isC ())
      faces = &faces_C;
    else if (type->isG ())
      faces = &faces_G;
    else if (type->isU ())
      faces = &faces_U;
    else if (type->isT ())
      faces = &faces_T;
    else
      return PropertyType::pNull;

    // Strictly smaller only: of equidistant points the first in the table wins.
    float best = std::numeric_limits<float>::max ();
    std::size_t bestIndex = 0;
    for (std::size_t i = 0; i < faces->size (); ++i)
      {
        float d = pp.distance ((*faces)[i].first);
        if (d < best)
          {
            best = d;
            bestIndex = i;
          }
      }
    return (*faces)[bestIndex].second;
  }
}
