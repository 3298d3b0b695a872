#pragma once

// Names of the attribute value kinds, for headers that only name a kind
// (attribute class declarations); sources that make values include the
// kind's own header.

class AttributeData;
class BoolAttributeData;
class ColorAttributeData;
class DateAttributeData;
class DistributionAttributeData;
class DoubleAttributeData;
class DoubleVectorAttributeData;
class GenericPairAttributeData;
class GlobalIDAttributeData;
class GlobalIDSetAttributeData;
class GlobalIDVectorAttributeData;
class IntAttributeData;
class IntSetAttributeData;
class IntVectorAttributeData;
class StringAttributeData;
class StringSetAttributeData;
class StringVectorAttributeData;
class BufferAttributeData;
class TextDocumentAttributeData;
class TimeRangeAttributeData;
class Vec3AttributeData;
class WeightedGlobalIDVectorAttributeData;
template <class E>
class EnumAttributeData;
template <class A, class B>
class PairAttributeData;
