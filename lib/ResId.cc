// Residue identifiers: ordering, text form and its parser, exception and binary forms.
#include "ResId.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "Binstream.h"
#include "Exception.h"

namespace ribozen
{
  namespace
  {
    // The program runs in the POSIX locale: letters are A-Z and a-z only.
    bool isLetter (char c)
    {
      return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    }

    // "'" chain "'" number part, then "." code when a non-empty code part is present.
    std::string context (char chain, const std::string &number, bool hasCode,
                         const std::string &code)
    {
      std::string text = std::string ("'") + chain + "'" + number;
      if (hasCode && !code.empty ())
        text += "." + code;
      return text;
    }
  }

  // Reads one of three forms: a quoted chain of any character ("'1'12"), a letter chain ("B27") or
  // no chain ("27"), each optionally followed by "." and a one-character insertion code. For
  // example, "B27.C" gives chain 'B', rest "27.C", number "27" and code 'C'. A null pointer reads
  // as empty text and fails the number check.
  ResId::ResId (const char *str)
    : chain (' '), no (-1), iCode (' ')
  {
    const std::string text (str == nullptr ? "" : str);
    std::string rest;

    if (!text.empty () && text[0] == '\'')
      {
        // The quoted form needs its closing quote at index 2 and at least one character after it,
        // so "'x'" alone is rejected.
        if (text.size () < 4 || text[2] != '\'')
          raise<FatalLibException> ("lib/ResId", __LINE__, "Malformed residue id ", text);
        chain = text[1];
        rest = text.substr (3);
      }
    else if (!text.empty () && isLetter (text[0]))
      {
        chain = text[0];
        rest = text.substr (1);
      }
    else
      rest = text;

    // The first dot splits off the code, so "12.A.B" leaves the code "A.B", which the length check
    // rejects. "12." leaves an empty code, which is also rejected.
    const std::string::size_type dot = rest.find ('.');
    const bool hasCode = dot != std::string::npos;
    const std::string number = hasCode ? rest.substr (0, dot) : rest;
    const std::string code = hasCode ? rest.substr (dot + 1) : std::string ();

    if (number.empty ())
      raise<FatalLibException> ("lib/ResId", __LINE__, "Malformed residue number in residue id ",
                                context (chain, number, hasCode, code));
    for (char c : number)
      if (c < '0' || c > '9')
        raise<FatalLibException> ("lib/ResId", __LINE__,
                                  "Residue number is non numeric in residue id ",
                                  context (chain, number, hasCode, code));

    // Digits only, so never negative; beyond the 32-bit range saturates like strtol does.
    errno = 0;
    const long value = std::strtol (number.c_str (), nullptr, 10);
    no = (errno == ERANGE || value > INT_MAX) ? INT_MAX : static_cast<int> (value);

    if (hasCode)
      {
        if (code.size () != 1)
          raise<FatalLibException> ("lib/ResId", __LINE__,
                                    "Malformed insertion code in residue id '", chain, "'", no,
                                    ".", code);
        iCode = code[0];
      }
  }

  bool ResId::operator< (const ResId &other) const
  {
    // Casting to signed char makes the order the same whether plain char is signed or not, so
    // bytes above 127 sort before ASCII letters.
    const signed char c1 = static_cast<signed char> (chain);
    const signed char c2 = static_cast<signed char> (other.chain);
    if (c1 != c2)
      return c1 < c2;
    if (no != other.no)
      return no < other.no;
    return static_cast<signed char> (iCode) < static_cast<signed char> (other.iCode);
  }

  ResId ResId::operator+ (int k) const
  {
    return ResId (chain, static_cast<int> (static_cast<long long> (no) + k), ' ');
  }

  ResId ResId::operator- (int k) const
  {
    return ResId (chain, static_cast<int> (static_cast<long long> (no) - k), ' ');
  }

  bool ResId::areContiguous (const ResId &other) const
  {
    // The difference is taken in 64 bits, so identifiers numbered INT_MIN and INT_MAX cannot
    // overflow into a false "one apart".
    const long long delta = static_cast<long long> (no) - other.no;
    return chain == other.chain && (delta == 1 || delta == -1);
  }

  // Writes the forms the constructor reads: a letter chain bare, any other chain quoted. Chain '1'
  // with number 5 becomes "'1'5", because a bare "15" would read back as number 15 with no chain.
  std::ostream& ResId::write (std::ostream &os) const
  {
    if (chain != ' ')
      {
        if (isLetter (chain))
          os << chain;
        else
          os << '\'' << chain << '\'';
      }
    os << no;
    if (iCode != ' ')
      os << '.' << iCode;
    return os;
  }

  std::ostream& operator<< (std::ostream &os, const ResId &obj) { return obj.write (os); }
  std::ostream& operator<< (std::ostream &os, const ResId *obj) { return obj->write (os); }

  // Mirrors write, so messages show identifiers exactly as the text form does.
  Exception& operator<< (Exception &ex, const ResId &obj)
  {
    const char chain = obj.getChainId ();
    if (chain != ' ')
      {
        if (isLetter (chain))
          ex << chain;
        else
          ex << '\'' << chain << '\'';
      }
    ex << obj.getResNo ();
    if (obj.getInsertionCode () != ' ')
      ex << '.' << obj.getInsertionCode ();
    return ex;
  }

  oBinstream& operator<< (oBinstream &obs, const ResId &obj)
  {
    // Field order is number, chain, insertion code, and operator>> reads them back in the same
    // order.
    obs << obj.getResNo () << obj.getChainId () << obj.getInsertionCode ();
    return obs;
  }

  iBinstream& operator>> (iBinstream &ibs, ResId &obj)
  {
    int resno = -1;
    char chainid = ' ';
    char ic = ' ';
    ibs >> resno >> chainid >> ic;
    obj.setResNo (resno);
    obj.setChainId (chainid);
    obj.setInsertionCode (ic);
    return ibs;
  }
}
