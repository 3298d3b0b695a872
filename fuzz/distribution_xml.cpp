// Distributions read from project XML ("Type" and "Values"), then described,
// converted, written and read again, and sampled: parameters from a file
// must never make a draw fail to end.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "core/EnumStringTable.h"
#include "math/Distribution.h"
#include "math/RandomGenerator.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// A small deterministic [0, 1) source.
class Lcg : public RandomGenerator {
public:
  std::unique_ptr<RandomGenerator> Clone() const override { return std::make_unique<Lcg>(*this); }
  void Seed(int seed) override { m_state = static_cast<std::uint32_t>(seed); }
  double NextDouble() override
  {
    m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(m_state >> 11) * (1.0 / 9007199254740992.0);
  }

private:
  std::uint64_t m_state = 12345;
};

void Exercise(const Distribution& distribution)
{
  (void)distribution.IsValid();
  (void)distribution.IsZero();
  (void)distribution.GetMin();
  (void)distribution.GetMax();
  (void)distribution.GetMean();
  (void)distribution.ToString();
  std::vector<double> parameters;
  distribution.GetParameters(parameters);
  Lcg random;
  for (int i = 0; i < 8; ++i) (void)distribution.Sample(random);
}

} // namespace

PX_FUZZ_TARGET(data, size)
{
  xml::Document doc;
  const xml::Group* root = px::fuzz::LoadRoot(doc, px::fuzz::AsText(data, size));
  if (root == nullptr) return 0;
  const std::shared_ptr<Distribution> read = Distribution::S_ReadXml(root);
  if (!read) return 0;
  Exercise(*read);
  for (int mode = 0; mode < 4; ++mode) {
    if (const auto discrete = Distribution::S_CreateDiscreteDistribution(read.get(), mode)) Exercise(*discrete);
  }
  if (const auto continuous = Distribution::S_CreateContinuousDistribution(read.get())) Exercise(*continuous);

  // A valid distribution survives a save; one without parameters is written
  // as an empty list, which the reader refuses, as the format has it.
  xml::Group written("Distribution");
  if (read->WriteXml(&written) && read->IsValid()) {
    const std::shared_ptr<Distribution> again = Distribution::S_ReadXml(&written);
    px::fuzz::Require(again != nullptr, "a written distribution reads back");
    px::fuzz::Require(again->GetType() == read->GetType(), "a written distribution keeps its type");
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  // Every kind as the writer writes it, with its factory parameters and
  // with a few others.
  for (const int type : Distribution::S_GetTypeTable().GetValues()) {
    const std::shared_ptr<Distribution> made = Distribution::S_CreateDistribution(type);
    out.push_back(px::fuzz::SavedDocument([&](xml::Group& root) { made->WriteXml(&root); }));
    std::vector<double> parameters;
    made->GetParameters(parameters);
    for (double& p : parameters) p = p * 2.5 + 1.0;
    parameters.push_back(3.0);
    made->SetParameters(parameters);
    out.push_back(px::fuzz::SavedDocument([&](xml::Group& root) { made->WriteXml(&root); }));
  }
}
