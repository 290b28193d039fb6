// The built-in ideal geometry of the five standard bases, the phosphate and the sugar, in
// each kind's own frame (angstroms). Hydrogen and lone-pair rows are those that the
// placement rules give from the heavy atoms. Generated from the reference tables; do not
// edit by hand.
#include "IdealResidues.h"

#include <iterator>

#include "AtomType.h"

namespace ribozen
{
  namespace
  {
    // Rows are listed heavy atoms first, then C1', then hydrogens and lone pairs. The type field
    // holds the address of the AtomType pointer, not its value, so the array can be filled in at
    // static initialisation; the pointer may only be read after start-up has set it. Heavy-atom x
    // coordinates stay within about 1 Å of zero while y and z span several angstroms, so the ring
    // lies close to the frame's Y-Z plane.
    const IdealAtom idealA[] =
      {
        { &AtomType::aN9, 0.213f, 0.660f, 1.287f, IDEAL_ALWAYS },
        { &AtomType::aC4, 0.250f, 2.016f, 1.509f, IDEAL_ALWAYS },
        { &AtomType::aN3, 0.016f, 2.995f, 0.619f, IDEAL_ALWAYS },
        { &AtomType::aC2, 0.142f, 4.189f, 1.194f, IDEAL_ALWAYS },
        { &AtomType::aN1, 0.451f, 4.493f, 2.459f, IDEAL_ALWAYS },
        { &AtomType::aC6, 0.681f, 3.485f, 3.329f, IDEAL_ALWAYS },
        { &AtomType::aN6, 0.990f, 3.787f, 4.592f, IDEAL_ALWAYS },
        { &AtomType::aC5, 0.579f, 2.170f, 2.844f, IDEAL_ALWAYS },
        { &AtomType::aN7, 0.747f, 0.934f, 3.454f, IDEAL_ALWAYS },
        { &AtomType::aC8, 0.520f, 0.074f, 2.491f, IDEAL_ALWAYS },
        { &AtomType::aC1p, -0.093f, -0.004f, 0.018f, IDEAL_WITH_C1P },
        { &AtomType::aH2, -0.0303076f, 5.03468f, 0.54474f, IDEAL_ALWAYS },
        { &AtomType::a1H6, 1.04802f, 4.75317f, 4.88051f, IDEAL_ALWAYS },
        { &AtomType::a2H6, 1.16578f, 3.04933f, 5.25911f, IDEAL_ALWAYS },
        { &AtomType::aH8, 0.569712f, -0.995716f, 2.63113f, IDEAL_ALWAYS },
        { &AtomType::aLP1, 0.510616f, 5.44634f, 2.75495f, IDEAL_ALWAYS },
        { &AtomType::aLP3, -0.219929f, 2.84729f, -0.341479f, IDEAL_ALWAYS },
        { &AtomType::aLP7, 0.985635f, 0.744068f, 4.40635f, IDEAL_ALWAYS },
      };

    // The C1' row is the only conditional one. A C built without C1' gets 15 of the 16 rows, and
    // with it all 16.
    const IdealAtom idealC[] =
      {
        { &AtomType::aN1, 0.212f, 0.668f, 1.294f, IDEAL_ALWAYS },
        { &AtomType::aC6, 0.193f, -0.043f, 2.462f, IDEAL_ALWAYS },
        { &AtomType::aC2, 0.374f, 2.055f, 1.315f, IDEAL_ALWAYS },
        { &AtomType::aO2, 0.388f, 2.673f, 0.240f, IDEAL_ALWAYS },
        { &AtomType::aN3, 0.511f, 2.687f, 2.504f, IDEAL_ALWAYS },
        { &AtomType::aC4, 0.491f, 1.984f, 3.638f, IDEAL_ALWAYS },
        { &AtomType::aN4, 0.631f, 2.649f, 4.788f, IDEAL_ALWAYS },
        { &AtomType::aC5, 0.328f, 0.569f, 3.645f, IDEAL_ALWAYS },
        { &AtomType::aC1p, 0.064f, -0.006f, 0.002f, IDEAL_WITH_C1P },
        { &AtomType::a1H4, 0.620979f, 2.14851f, 5.66522f, IDEAL_ALWAYS },
        { &AtomType::a2H4, 0.746876f, 3.6523f, 4.78031f, IDEAL_ALWAYS },
        { &AtomType::aH5, 0.313722f, 0.00583071f, 4.57813f, IDEAL_ALWAYS },
        { &AtomType::aH6, 0.0671006f, -1.11515f, 2.42957f, IDEAL_ALWAYS },
        { &AtomType::a1LP2, 0.284334f, 2.178f, -0.622688f, IDEAL_ALWAYS },
        { &AtomType::a2LP2, 0.502955f, 3.66636f, 0.235793f, IDEAL_ALWAYS },
        { &AtomType::aLP3, 0.627097f, 3.67983f, 2.53261f, IDEAL_ALWAYS },
      };

    // Lone pairs 2LP6 and 1LP6 appear in that order here. Anything that walks the rows meets them
    // in the listed order, whatever their numbering.
    const IdealAtom idealG[] =
      {
        { &AtomType::aN9, 0.214f, 0.659f, 1.283f, IDEAL_ALWAYS },
        { &AtomType::aC4, 0.254f, 2.014f, 1.509f, IDEAL_ALWAYS },
        { &AtomType::aN3, 0.034f, 2.979f, 0.591f, IDEAL_ALWAYS },
        { &AtomType::aC2, 0.142f, 4.190f, 1.110f, IDEAL_ALWAYS },
        { &AtomType::aN2, -0.047f, 5.269f, 0.336f, IDEAL_ALWAYS },
        { &AtomType::aN1, 0.444f, 4.437f, 2.427f, IDEAL_ALWAYS },
        { &AtomType::aC6, 0.676f, 3.459f, 3.389f, IDEAL_ALWAYS },
        { &AtomType::aO6, 0.941f, 3.789f, 4.552f, IDEAL_ALWAYS },
        { &AtomType::aC5, 0.562f, 2.154f, 2.846f, IDEAL_ALWAYS },
        { &AtomType::aN7, 0.712f, 0.912f, 3.448f, IDEAL_ALWAYS },
        { &AtomType::aC8, 0.498f, 0.057f, 2.485f, IDEAL_ALWAYS },
        { &AtomType::aC1p, -0.075f, -0.005f, 0.009f, IDEAL_WITH_C1P },
        { &AtomType::aH1, 0.502066f, 5.40203f, 2.7193f, IDEAL_ALWAYS },
        { &AtomType::a1H2, -0.271768f, 5.15574f, -0.642136f, IDEAL_ALWAYS },
        { &AtomType::a2H2, 0.0354486f, 6.19476f, 0.731306f, IDEAL_ALWAYS },
        { &AtomType::aH8, 0.539896f, -1.01379f, 2.61934f, IDEAL_ALWAYS },
        { &AtomType::aLP3, -0.184759f, 2.79908f, -0.368048f, IDEAL_ALWAYS },
        { &AtomType::a2LP6, 0.988664f, 4.75695f, 4.79856f, IDEAL_ALWAYS },
        { &AtomType::a1LP6, 1.10746f, 3.08769f, 5.24515f, IDEAL_ALWAYS },
        { &AtomType::aLP7, 0.933818f, 0.716543f, 4.4033f, IDEAL_ALWAYS },
      };

    // As in the other pyrimidines, the base rows start at N1. The one conditional row is C1'
    // (IDEAL_WITH_C1P).
    const IdealAtom idealU[] =
      {
        { &AtomType::aN1, 0.212f, 0.676f, 1.281f, IDEAL_ALWAYS },
        { &AtomType::aC6, 0.195f, -0.023f, 2.466f, IDEAL_ALWAYS },
        { &AtomType::aC2, 0.370f, 2.048f, 1.265f, IDEAL_ALWAYS },
        { &AtomType::aO2, 0.390f, 2.698f, 0.235f, IDEAL_ALWAYS },
        { &AtomType::aN3, 0.505f, 2.629f, 2.502f, IDEAL_ALWAYS },
        { &AtomType::aC4, 0.497f, 1.990f, 3.725f, IDEAL_ALWAYS },
        { &AtomType::aO4, 0.629f, 2.653f, 4.755f, IDEAL_ALWAYS },
        { &AtomType::aC5, 0.329f, 0.571f, 3.657f, IDEAL_ALWAYS },
        { &AtomType::aC1p, 0.063f, -0.008f, -0.006f, IDEAL_WITH_C1P },
        { &AtomType::aH3, 0.632158f, 3.71141f, 2.51965f, IDEAL_ALWAYS },
        { &AtomType::aH5, 0.310285f, -0.0229714f, 4.57076f, IDEAL_ALWAYS },
        { &AtomType::aH6, 0.0682911f, -1.09504f, 2.43321f, IDEAL_ALWAYS },
        { &AtomType::a1LP2, 0.289004f, 2.23923f, -0.647795f, IDEAL_ALWAYS },
        { &AtomType::a2LP2, 0.507414f, 3.69039f, 0.272225f, IDEAL_ALWAYS },
        { &AtomType::a1LP4, 0.624348f, 2.19893f, 5.64595f, IDEAL_ALWAYS },
        { &AtomType::a2LP4, 0.740793f, 3.64521f, 4.70007f, IDEAL_ALWAYS },
      };

    // The methyl carbon C5M and its three hydrogens, 1H5M to 3H5M, are the rows the other
    // pyrimidines lack. Unlike the other four bases, whose C1' rows sit a few hundredths of an
    // angstrom off the origin, T's C1' row lies exactly at (0, 0, 0).
    const IdealAtom idealT[] =
      {
        { &AtomType::aN1, 0.214f, 0.668f, 1.296f, IDEAL_ALWAYS },
        { &AtomType::aC6, 0.171f, -0.052f, 2.470f, IDEAL_ALWAYS },
        { &AtomType::aC2, 0.374f, 2.035f, 1.303f, IDEAL_ALWAYS },
        { &AtomType::aO2, 0.416f, 2.705f, 0.284f, IDEAL_ALWAYS },
        { &AtomType::aN3, 0.483f, 2.592f, 2.553f, IDEAL_ALWAYS },
        { &AtomType::aC4, 0.449f, 1.933f, 3.767f, IDEAL_ALWAYS },
        { &AtomType::aO4, 0.560f, 2.568f, 4.812f, IDEAL_ALWAYS },
        { &AtomType::aC5, 0.279f, 0.500f, 3.685f, IDEAL_ALWAYS },
        { &AtomType::aC5M, 0.231f, -0.299f, 4.949f, IDEAL_ALWAYS },
        { &AtomType::aC1p, 0.000f, 0.000f, 0.000f, IDEAL_WITH_C1P },
        { &AtomType::aH3, 0.610471f, 3.67381f, 2.59215f, IDEAL_ALWAYS },
        { &AtomType::a1H5M, 0.338584f, 0.359726f, 5.81075f, IDEAL_ALWAYS },
        { &AtomType::a2H5M, 1.03978f, -1.02966f, 4.95911f, IDEAL_ALWAYS },
        { &AtomType::a3H5M, -0.72125f, -0.824345f, 5.02202f, IDEAL_ALWAYS },
        { &AtomType::aH6, 0.0428929f, -1.12249f, 2.40652f, IDEAL_ALWAYS },
        { &AtomType::a1LP2, 0.332737f, 2.2627f, -0.608996f, IDEAL_ALWAYS },
        { &AtomType::a2LP2, 0.533682f, 3.69636f, 0.341925f, IDEAL_ALWAYS },
        { &AtomType::a1LP4, 0.535573f, 2.09218f, 5.69121f, IDEAL_ALWAYS },
        { &AtomType::a2LP4, 0.67483f, 3.56099f, 4.78389f, IDEAL_ALWAYS },
      };

    // Every row here is unconditional. P, O1P, O2P and O5' carry the same coordinates as the
    // IDEAL_5P rows of idealSugar. The O3' row (5.662, -0.712, -1.734) is a different position
    // from the sugar's IDEAL_3P O3' (0.178, -2.084, -2.981), so the two tables' O3' rows do not
    // describe the same point.
    const IdealAtom idealPhosphate[] =
      {
        { &AtomType::aP, 4.691f, 0.327f, -2.444f, IDEAL_ALWAYS },
        { &AtomType::aO1P, 5.034f, 1.678f, -1.932f, IDEAL_ALWAYS },
        { &AtomType::aO2P, 4.718f, 0.068f, -3.906f, IDEAL_ALWAYS },
        { &AtomType::aO5p, 3.246f, -0.057f, -1.895f, IDEAL_ALWAYS },
        { &AtomType::aO3p, 5.662f, -0.712f, -1.734f, IDEAL_ALWAYS },
      };

    // C1' is at the origin and unconditional, so a sugar always has at least its twelve
    // IDEAL_ALWAYS rows: ring carbons, C5', O4' and six hydrogens. Worked case: an RNA sugar with
    // both the 5' phosphate and O3' takes all 19 rows. A DNA sugar with only its 3' end takes 12 +
    // 1 = 13. IDEAL_RNA adds O2' and HO2', IDEAL_5P adds four rows and IDEAL_3P adds one.
    const IdealAtom idealSugar[] =
      {
        { &AtomType::aC1p, 0.000f, 0.000f, 0.000f, IDEAL_ALWAYS },
        { &AtomType::aC2p, -0.694f, -0.627f, -1.210f, IDEAL_ALWAYS },
        { &AtomType::aC3p, 0.499f, -1.031f, -2.067f, IDEAL_ALWAYS },
        { &AtomType::aC4p, 1.509f, -1.478f, -1.022f, IDEAL_ALWAYS },
        { &AtomType::aC5p, 2.957f, -1.393f, -1.443f, IDEAL_ALWAYS },
        { &AtomType::aO4p, 1.286f, -0.587f, 0.103f, IDEAL_ALWAYS },
        { &AtomType::aH1p, -0.608679f, -0.17821f, 0.886482f, IDEAL_ALWAYS },
        { &AtomType::aH2p, -1.39153f, 0.0203483f, -1.7415f, IDEAL_ALWAYS },
        { &AtomType::aH3p, 0.859627f, -0.22739f, -2.70907f, IDEAL_ALWAYS },
        { &AtomType::aH4p, 1.35426f, -2.53629f, -0.811835f, IDEAL_ALWAYS },
        { &AtomType::a1H5p, 3.15199f, -2.1054f, -2.2446f, IDEAL_ALWAYS },
        { &AtomType::a2H5p, 3.60257f, -1.64726f, -0.602352f, IDEAL_ALWAYS },
        { &AtomType::aO2p, -1.474f, -1.731f, -0.795f, IDEAL_RNA },
        { &AtomType::aHO2p, -1.90769f, -2.12145f, -1.55727f, IDEAL_RNA },
        { &AtomType::aP, 4.691f, 0.327f, -2.444f, IDEAL_5P },
        { &AtomType::aO1P, 5.034f, 1.678f, -1.932f, IDEAL_5P },
        { &AtomType::aO2P, 4.718f, 0.068f, -3.906f, IDEAL_5P },
        { &AtomType::aO5p, 3.246f, -0.057f, -1.895f, IDEAL_5P },
        { &AtomType::aO3p, 0.178f, -2.084f, -2.981f, IDEAL_3P },
      };

  }

  // std::size takes the count from the array type, so adding or removing a row keeps count in step
  // without editing it. The arrays sit in an unnamed namespace and are reachable from other files
  // only through these tables. Here the count is 18.
  const IdealTable gIdealA = { idealA, std::size (idealA) };
  // The count is 16: eight heavy atoms, C1', four hydrogens, three lone pairs.
  const IdealTable gIdealC = { idealC, std::size (idealC) };
  // The count is 20, the largest base table.
  const IdealTable gIdealG = { idealG, std::size (idealG) };
  // The count is 16.
  const IdealTable gIdealU = { idealU, std::size (idealU) };
  // The count is 19, including the four methyl rows.
  const IdealTable gIdealT = { idealT, std::size (idealT) };
  // The count is 5. None of the rows is conditional.
  const IdealTable gIdealPhosphate = { idealPhosphate, std::size (idealPhosphate) };
  // The count is 19. A caller filtering by condition inserts between 12 and 19 of them.
  const IdealTable gIdealSugar = { idealSugar, std::size (idealSugar) };
}
