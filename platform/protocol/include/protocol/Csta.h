#pragma once

// What the CSTA bodies of SIP_REQ_CSTA have in common.

inline constexpr char CSTA_DECLARATION[] = R"(<?xml version="1.0" encoding="ISO-8859-1"?>)";
inline constexpr char CSTA_NAMESPACE[] = "http://www.ecma-international.org/standards/ecma-323/csta/ed3";
/// Of the application server's extensions.
inline constexpr char CSTA_PRIVATE_NAMESPACE[] = "http://schema.broadsoft.com/as-feature-event";
