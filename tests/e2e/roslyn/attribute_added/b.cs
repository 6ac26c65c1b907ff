using System;
using System.Reflection;

[AttributeUsage(AttributeTargets.Method)]
public class TagAttribute : Attribute {
    public TagAttribute(string name) { Name = name; }
    public string Name { get; }
}

public class Shop {
    // The mod tags its price and marks it obsolete for other mods.
    [Tag("modded"), Obsolete("the mod's price")]
    public static int Price(int count) {
        return count * 8;
    }
}

public class Program {
    public static void Main() {
        MethodInfo price = typeof(Shop).GetMethod("Price");
        foreach (TagAttribute tag in price.GetCustomAttributes(typeof(TagAttribute), false))
            Console.WriteLine("tag: " + tag.Name);
        Console.WriteLine("obsolete: " + price.IsDefined(typeof(ObsoleteAttribute), false));
        Console.WriteLine("price of 3: " + Shop.Price(3));
    }
}
