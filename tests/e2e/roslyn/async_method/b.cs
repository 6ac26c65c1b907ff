using System;
using System.Threading.Tasks;

public class Loader {
    // The mod loads bigger chunks and reports each one.
    public static async Task<int> LoadAsync(int chunks) {
        int loaded = 0;
        for (int i = 0; i < chunks; i++) {
            await Task.Yield();
            loaded += 25;
            Console.WriteLine("chunk " + i);
        }
        return loaded;
    }
}

public class Program {
    public static void Main() {
        Console.WriteLine("loaded: " + Loader.LoadAsync(3).Result);
    }
}
