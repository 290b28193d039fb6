// The statistical hydrogen-bond model's constants: a mixture of seven three-dimensional
// gaussians over ln(d(H, LP)^3), atanh(cos angle at the donor) and atanh(cos angle at the
// acceptor). Component 0 stands for true hydrogen bonds (sProbH 1). The covariances are held
// inverted, beside the determinants of the covariances as fitted: these differ from
// 1 / det (sCovarInv) by up to 7e-5 relative and are kept as they are. Generated from the
// model's reference tables.
#include "HBond.h"

namespace ribozen
{
  const int HBond::sNbGauss = 7;

  const float HBond::sProbH[] =
    { 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f };

  const float HBond::sWeight[] =
    { 0.00752508f, 0.00989524f, 0.0259051f, 0.109535f, 0.120741f, 0.534611f, 0.191654f };

  const float HBond::sMean[][3] =
    {
      { 0.100846f, 2.45718f, 2.25155f },
      { 8.78474f, 1.13239f, -0.0738701f },
      { 3.28653f, 0.449332f, 0.474348f },
      { 5.92268f, -0.553811f, 0.0362715f },
      { 5.06479f, -0.443828f, -0.424931f },
      { 6.52255f, -0.165407f, -0.0835928f },
      { 7.73618f, -0.296942f, -0.299877f },
    };

  const float HBond::sCovarInv[][3][3] =
    {
      { { 2.80141f, 1.04863f, 0.88979f },
        { 1.04863f, 2.37603f, -0.59708f },
        { 0.88979f, -0.59708f, 2.58077f } },
      { { 0.173398f, 0.292812f, 0.0360642f },
        { 0.292812f, 1.02071f, 0.192637f },
        { 0.0360642f, 0.192637f, 1.75143f } },
      { { 8.89039f, 4.47243f, 4.42705f },
        { 4.47243f, 3.16789f, 2.61418f },
        { 4.42705f, 2.61418f, 3.14729f } },
      { { 3.1899f, 0.842455f, 0.862609f },
        { 0.842455f, 0.753278f, 0.317195f },
        { 0.862609f, 0.317195f, 0.839071f } },
      { { 11.7232f, 13.8285f, 11.7912f },
        { 13.8285f, 20.5467f, 11.29f },
        { 11.7912f, 11.29f, 18.2967f } },
      { { 0.907316f, 0.522994f, 0.614166f },
        { 0.522994f, 3.27058f, 0.547732f },
        { 0.614166f, 0.547732f, 3.37027f } },
      { { 2.18977f, 0.416751f, 0.437718f },
        { 0.416751f, 1.10475f, 0.0841468f },
        { 0.437718f, 0.0841468f, 1.06094f } },
    };

  const float HBond::sCovarDet[] =
    { 0.096653f, 6.40514f, 0.157177f, 0.999763f, 0.00418066f, 0.126178f, 0.45749f };
}
