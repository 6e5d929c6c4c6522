#pragma once

/// The maker's contacts and the pages that the program opens. All are reserved example values.
namespace tarvelo::contacts {

inline constexpr auto Maker = "Tarvelo Software";
inline constexpr auto Motto = "Su tienda, talla por talla";
inline constexpr auto Phone = "900 000 001";
inline constexpr auto SecondPhone = "900 000 002";
inline constexpr auto Fax = "900 000 003";
inline constexpr auto Email = "soporte@tarvelo.example";
inline constexpr auto Site = "https://www.tarvelo.example";
inline constexpr auto Features = "https://www.tarvelo.example/caracteristicas.pdf";
inline constexpr auto Tutorials = "https://www.tarvelo.example/videos";
inline constexpr auto RemoteSupport = "https://remoto.tarvelo.example";
inline constexpr auto SearchPage = "https://buscar.tarvelo.example";

} // namespace tarvelo::contacts
