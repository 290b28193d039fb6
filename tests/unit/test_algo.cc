// less_deref: order through the pointees, lookup of an equal object through another pointer,
// and refusal of null pointers.
#include <gtest/gtest.h>

#include <set>

#include "Algo.h"
#include "Exception.h"
#include "ResId.h"

using namespace ribozen;

// less_deref compares what the pointers point at, so a and a2, two distinct objects with equal
// fields, are equivalent: neither is less than the other.
TEST (LessDeref, OrdersAndFindsByPointee)
{
  ResId a ('A', 1, ' '), b ('A', 2, ' '), a2 ('A', 1, ' ');
  less_deref<ResId> lt;
  EXPECT_TRUE (lt (&a, &b));
  EXPECT_FALSE (lt (&b, &a));
  EXPECT_FALSE (lt (&a, &a2));

  // The set is keyed on the pointees, so iteration follows ResId order rather than insertion
  // order, and find with &a2 lands on the entry that holds &a.
  std::set<const ResId*, less_deref<ResId> > ids { &b, &a };
  EXPECT_EQ (&a, *ids.begin ());
  std::set<const ResId*, less_deref<ResId> >::const_iterator it = ids.find (&a2);
  ASSERT_NE (ids.end (), it);
  EXPECT_EQ (&a, *it);

  // Two levels: pointers to pointers, both checked.
  const ResId *pa = &a, *pb = &b;
  // The outer comparator dereferences once and hands the inner pointers to less_deref<ResId>,
  // which dereferences again.
  less_deref<const ResId*, less_deref<ResId> > lt2;
  EXPECT_TRUE (lt2 (&pa, &pb));
}

TEST (LessDeref, NullPointerIsRefused)
{
  ResId a ('A', 1, ' ');
  const ResId *null = nullptr;
  less_deref<ResId> lt;
  // Each argument position is tried in turn, and a null on either side must throw.
  for (int side = 0; side < 2; ++side)
    {
      try
        {
          side == 0 ? lt (null, &a) : lt (&a, null);
          FAIL () << "no exception";
        }
      catch (const NullPointerException &ex)
        {
          EXPECT_STREQ ("", ex.what ());
          EXPECT_EQ ("lib/Algo", ex.getFileName ());
          EXPECT_EQ (68, ex.getLine ());
        }
    }

  const ResId *pnull = nullptr, *pa = &a;
  less_deref<const ResId*, less_deref<ResId> > lt2;
  // A null at the inner level must be refused too, even when it is reached through a valid outer
  // pointer.
  EXPECT_THROW (lt2 (&pa, &pnull), NullPointerException);
}
