#pragma once
// Boost.Math's distributions, as the program's figures use them, without the standard
// streams' set-up. Boost.Math's root finders include <iostream> for tracing output that is
// compiled only when asked for; every unit that includes <iostream> sets up std::cout and its
// locale before main, which the desktop program would pay at each start although nothing of
// it writes to the standard streams. With libstdc++ that include is skipped here; the stream
// classes the headers name still come from <istream> and <ostream>. A unit that includes
// <iostream> itself, after this header, gets the whole of it.

#include <istream>
#include <ostream>

#ifndef _GLIBCXX_IOSTREAM
#define _GLIBCXX_IOSTREAM 1
#include <boost/math/tools/roots.hpp>
#undef _GLIBCXX_IOSTREAM
#endif

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/geometric.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/non_central_chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
